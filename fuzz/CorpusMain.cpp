// Runs a fuzz target over its seed corpus once, without libFuzzer: every file named, and every
// file of every folder named, in name order. Fails when it finds no seed at all.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char **argv)
{
    QStringList semillas;
    for (int i = 1; i < argc; ++i) {
        const QString ruta = QString::fromLocal8Bit(argv[i]);
        if (QFileInfo(ruta).isDir()) {
            const QDir carpeta(ruta);
            for (const QString &f : carpeta.entryList(QDir::Files, QDir::Name))
                semillas << carpeta.filePath(f);
        } else {
            semillas << ruta;
        }
    }
    for (const QString &s : semillas) {
        QFile f(s);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(s));
            return 1;
        }
        const QByteArray bytes = f.readAll();
        std::printf("%s\n", qPrintable(QFileInfo(s).fileName()));
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(bytes.constData()), size_t(bytes.size()));
    }
    std::printf("%lld seeds\n", static_cast<long long>(semillas.size()));
    return semillas.isEmpty() ? 1 : 0;
}
