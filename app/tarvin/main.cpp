// tarvin: the declaration program.

#include "core/ui/Inicio.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (!core::Main())
        return 1;
    return app.exec();
}
