#include "app/App.h"
#include "app/FileTypes.h"
#include "app/GlobalsUi.h"

#include <QFileInfo>
#include <QUrl>

int main(int argc, char *argv[])
{
    // Module state has its initial values before anything runs. High-resolution
    // displays are supported by Qt 6 itself, and the dark appearance follows the
    // platform palette.
    // The five file types are declared before the application object exists.
    FileTypes::Initialize();
    App app(argc, argv);

    // Documents named on the command line (as the desktop entry passes them) arrive
    // through the open-document event once the program is running.
    QStringList documents;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (const QString &a : args) {
        const QUrl url(a);
        const QString path = url.isLocalFile() ? url.toLocalFile() : a;
        documents << QFileInfo(path).absoluteFilePath();
    }
    app.StartUp(documents);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &App::Event_Close);
    return app.exec();
}
