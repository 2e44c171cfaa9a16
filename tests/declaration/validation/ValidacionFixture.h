#pragma once
// The rules' tests: a new declaration of a declarant of the sample rows, filled through the
// form's accessors so that it passes every rule; each case then changes it and looks at the
// inconsistency list, byte for byte.

#include "tests/declaration/FormFixture.h"

#include "declaration/form/ComboBloqueable.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/OpcionPar.h"
#include "platform/vb/Runtime.h"

#include <QCheckBox>
#include <QFile>
#include <QTabWidget>
#include <optional>

class ValidacionFixture : public FormFixture {
protected:
    static constexpr const char *kRuc = "20512345671";

    void SetUp() override
    {
        FormFixture::SetUp();
        core::gsRutaSistema = folder();
    }

    // A declaration that passes every rule: income tax and ITF declared, totally exonerated
    // (so that no partner is asked for), the balance sheet and the income statement at 0.
    // Without `activo` no asset box is touched; `ruc` names another declarant of the sample rows.
    static void declaracionValida(Frm869 &f, bool activo = true, const QString &ruc = QString::fromLatin1(kRuc))
    {
        if (f.iAccion == 0)
            eligeDeclarante(f, ruc);
        f.TxtTelefono->setText(QStringLiteral("4412345"));
        f.OptRectifica->selecciona(0);
        f.OptITF->selecciona(0);
        f.OptAgraria->selecciona(0);
        f.OptTipoCont->selecciona(1);
        Frm869::openField(f.TxtBaseLegal);
        f.TxtBaseLegal->setText(QStringLiteral("LEY 27037"));
        Frm869::openField(f.TxtNumOrdenF3847);
        f.TxtNumOrdenF3847->setText(QStringLiteral("12345678"));
        f.OptConvEstab->selecciona(0);
        f.OptDomiciliado->selecciona(1);
        f.OptUbicAmazonia->selecciona(0);
        f.OptLeyAmazonia->selecciona(0);
        f.OptIngAnual->selecciona(0);
        if (activo)
            for (int n : {300, 400})
                f.setBoxText(n, QStringLiteral("0"));
        for (int n : {331, 431, 344, 444, 461})
            f.setBoxText(n, QStringLiteral("0"));
        for (int n : {113, 180, 181})
            f.setBoxText(n, QStringLiteral("0"));
        f.setTipoPago(QStringLiteral("E"));
        f.setBoxText(225, QStringLiteral("01"));
        f.setBoxText(226, QStringLiteral("12345678"));
        f.setBoxText(876, QStringLiteral("100,000"));
        f.setBoxText(877, QStringLiteral("0"));
    }

    // Chooses the item of a list that begins with `codigo` (one is added while the list is not
    // filled yet).
    static void elige(QComboBox *lista, const QString &codigo)
    {
        for (int i = 0; i < lista->count(); ++i) {
            if (lista->itemText(i).startsWith(codigo)) {
                lista->setCurrentIndex(i);
                return;
            }
        }
        lista->addItem(codigo + QStringLiteral("  ") + codigo);
        lista->setCurrentIndex(lista->count() - 1);
    }

    // Partner column k (0 to 4) complete: the first partner type, a DNI of 8 digits, born in
    // 1970, partner since 2000.
    static void socioCompleto(Frm869 &f, int k, const QString &accion = QStringLiteral("10"))
    {
        f.cboTipoSocio(k)->setCurrentIndex(1);
        f.TxtAccion[10 + k]->setText(QStringLiteral("SOCIO %1").arg(k + 1));
        elige(f.CmbTipDoc(k), QStringLiteral("01"));
        f.setBoxText(250 + k, QStringLiteral("4412345%1").arg(k));
        elige(f.cboPais(k), QStringLiteral("9589"));
        f.setBoxText(265 + k, accion);
        Frm869::setDateText(f.MaskEdBox[1 + k], QStringLiteral("15/06/1970"));
        Frm869::setDateText(f.MaskEdBox[6 + k], QStringLiteral("01/02/2000"));
    }

    // The list file as it stands.
    QByteArray mens() const
    {
        QFile f(folder() + QStringLiteral("Mens.txt"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }

    // The bytes of a list of these lines.
    static QByteArray bytes(const QStringList &lineas)
    {
        QByteArray b;
        for (const QString &l : lineas)
            b += vb::toCp1252(l) + "\r\n";
        return b;
    }

    // Runs Validar's check with the run-time values set to tell what it changed.
    bool valida(Frm869 &f)
    {
        core::giHayErrores = 7;
        core::gsMensaje = QStringLiteral("antes");
        mensajes.clear();
        return f.ValidaDeclaracion();
    }

    // Validates and checks the list, giHayErrores, gsMensaje, the result and that nothing was shown.
    void esperaLista(Frm869 &f, const QStringList &lineas)
    {
        EXPECT_TRUE(valida(f));
        const QByteArray escrito = mens();
        EXPECT_EQ(vb::fromCp1252(escrito).split(QStringLiteral("\r\n")), (lineas + QStringList{QString()}));
        EXPECT_EQ(escrito, bytes(lineas));
        EXPECT_EQ(core::giHayErrores, lineas.isEmpty() ? 0 : 1);
        EXPECT_EQ(core::gsMensaje, lineas.isEmpty() ? QStringLiteral("antes") : lineas.last());
        EXPECT_TRUE(mensajes.empty());
    }

    struct Caso {
        Caso(const char *nombre_, std::function<void(Frm869 &)> cambia_, QStringList lineas_, bool activo_ = true,
             std::optional<bool> completa_ = std::nullopt)
            : nombre(nombre_), cambia(std::move(cambia_)), lineas(std::move(lineas_)), activo(activo_),
              completa(completa_)
        {
        }
        const char *nombre;
        std::function<void(Frm869 &)> cambia;
        QStringList lineas;
        bool activo;                      // the valid declaration's asset boxes typed
        std::optional<bool> completa;     // Grabar's answer, where it is not "nothing listed"
    };

    // Each case on a fresh form holding the valid declaration, then the check of the case.
    void porCaso(const std::vector<Caso> &tabla, const std::function<void(Frm869 &, const Caso &)> &comprueba)
    {
        for (const Caso &c : tabla) {
            SCOPED_TRACE(c.nombre);
            abre(0, {}, [&](Frm869 &f) {
                declaracionValida(f, c.activo);
                if (c.cambia)
                    c.cambia(f);
                comprueba(f, c);
            });
        }
    }

    // Validar's list of each case.
    void casos(const std::vector<Caso> &tabla)
    {
        porCaso(tabla, [this](Frm869 &f, const Caso &c) { esperaLista(f, c.lineas); });
    }
};
