namespace ExportPlaceholder {}
