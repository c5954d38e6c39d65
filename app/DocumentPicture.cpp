#include "app/DocumentPicture.h"

#include "app/App.h"

namespace DocumentPicture {

void Changed()
{
    App *app = App::instance();
    if (!app)
        return;
    app->ClozeModified = true;
    App::EnableMenuItems();
}

} // namespace DocumentPicture
