// quenor: writes the sending summary of the declaration named on its command
// line (type, RUC, form, period, indicator, control number at fixed positions).

#include "summary/Main000.h"

#include <QStringList>

int main(int argc, char *argv[])
{
    QStringList argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);
    return resumen::Main(argumentos);
}
