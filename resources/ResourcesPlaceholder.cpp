namespace ResourcesPlaceholder {}
