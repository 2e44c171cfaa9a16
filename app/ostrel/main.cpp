// ostrel: installs the program's tables and rows in the shared database.
// The command line is not used.

#include "installer/Module1.h"

#include <QTextStream>

int main()
{
    QTextStream err(stderr);
    return installer::Module1::Main(err);
}
