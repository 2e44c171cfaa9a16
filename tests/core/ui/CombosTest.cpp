/*
 * Checks the list fillers of core::Combos on a ui::ListaDesplegable. Items are fixed-width texts:
 * a two-character code, '  -  ', the name padded to 60 and trailing fields, with an optional blank
 * first item of 75 spaces; caraLinea gives the shorter face shown in the open list. ItemTipoDoc
 * rebuilds one item exactly as the list does, every filler leaves nothing chosen, and
 * SeleccionaCombo walks the items until one matches.
 */
#include "core/ui/Combos.h"
#include "platform/ui/ListaDesplegable.h"
#include "platform/vb/Runtime.h"
#include "tests/core/CoreInstalacion.h"

#include <QComboBox>
#include <functional>

class Combos : public CoreInstalacion {
protected:
    QStringList items() const
    {
        QStringList lista;
        for (int i = 0; i < combo.count(); ++i)
            lista << combo.itemText(i);
        return lista;
    }
    ui::ListaDesplegable combo;
};

TEST_F(Combos, DocumentTypeItemsKeepTheirPositions)
{
    core::CargaComboTipoDoc(&combo, 52, true);
    const QStringList lista = items();
    ASSERT_GE(lista.size(), 3);
    // With the third argument true the list opens with a blank item of 75 spaces.
    EXPECT_EQ(lista[0], QString(75, QLatin1Char(' ')));
    // In display order: the RUC first, then the DNI.
    EXPECT_EQ(lista[1], QStringLiteral("06  -  ") + QStringLiteral("REG. UNICO DE CONTRIBUYENTES").leftJustified(60)
                            + QStringLiteral("11 5 1"));
    // vb::Mid counts from 1, so this reads the code of the second real item.
    EXPECT_EQ(vb::Mid(lista[2], 1, 2), QStringLiteral("01"));
    for (const QString &item : lista.mid(1)) {
        // 73 characters: 2 for the code, 5 for '  -  ', 60 for the name and 6 for '11 5 1'.
        EXPECT_EQ(item.size(), 73) << item.toStdString();
        EXPECT_EQ(vb::Mid(item, 3, 5), QStringLiteral("  -  "));
    }

    // The open list shows the code and name alone.
    EXPECT_EQ(combo.caraLinea(lista[0]), QString());
    EXPECT_EQ(combo.caraLinea(lista[1]), QStringLiteral("06  -  REG. UNICO DE CONTRIBUYENTES"));

    core::CargaComboTipoDocCorto(&combo, 52, false);
    ASSERT_GE(combo.count(), 1);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("06  -  ") + QStringLiteral("RUC").leftJustified(60)
                                     + QStringLiteral("11 5 1"));
    EXPECT_EQ(combo.caraLinea(combo.itemText(0)), QStringLiteral("06  -  RUC"));
}

TEST_F(Combos, OneDocumentTypeItemAsTheListBuildsIt)
{
    core::CargaComboTipoDoc(&combo, 88, false);
    ASSERT_GE(combo.count(), 1);
    EXPECT_EQ(core::ItemTipoDoc(QStringLiteral("99"), 88), combo.itemText(combo.count() - 1));
    // The key is trimmed, so ' 6 ' finds the first item, the one with code 06.
    EXPECT_EQ(core::ItemTipoDoc(QStringLiteral(" 6 "), 88), combo.itemText(0));
    EXPECT_EQ(core::ItemTipoDoc(QStringLiteral("06"), 88), QString()); // keys have no leading zero
    EXPECT_EQ(core::ItemTipoDoc(QStringLiteral("5"), 88), QString());  // not offered there
    // Quote characters in the key find nothing rather than widening the search.
    EXPECT_EQ(core::ItemTipoDoc(QStringLiteral("6' OR '1'='1"), 88), QString());
}

TEST_F(Combos, ParameterItemsAndABlankDescription)
{
    // A description made of 15 blanks and a name, to see how a blank start is shown.
    database()->Execute(QStringLiteral("INSERT INTO PARAM (Numero, Argumento, Funcion, Correl_param) "
                                       "VALUES ('976', '0000', '               SIN NOMBRE', '')"));
    core::CargaComboParam(&combo, "976", "*", 40, 1, true, 2);
    const QStringList lista = items();
    ASSERT_GE(lista.size(), 3);
    EXPECT_EQ(lista[0], QString(75, QLatin1Char(' ')));
    // Ordered by the description: the row whose first 15 characters are blank
    // comes first and shows no description.
    EXPECT_EQ(lista[1], QStringLiteral("0000") + QString(8 + 5, QLatin1Char(' ')));
    // The description is padded to 40, the width passed to the filler.
    EXPECT_EQ(lista[2], QStringLiteral("9013        ") + QString(5, QLatin1Char(' '))
                            + QStringLiteral("ALEMANIA").leftJustified(40));
    EXPECT_TRUE(lista.contains(QStringLiteral("9589        ") + QString(5, QLatin1Char(' '))
                               + QStringLiteral("PERU").leftJustified(40)));

    core::CargaComboParam(&combo, "978", "0*", 30, 1, false, 1);
    EXPECT_EQ(combo.count(), 4);
    // An apostrophe in the pattern yields no items.
    core::CargaComboParam(&combo, "978", "0'*", 30, 1, false, 1);
    EXPECT_EQ(combo.count(), 0);
}

// Every filler leaves its list with nothing chosen and runs no handler on an item: on an empty
// list none at all, on a list with an item chosen only the clearing's (-1).
TEST_F(Combos, AFilledListHasNothingChosen)
{
    const std::pair<const char *, std::function<void(ui::ListaDesplegable *)>> rellenos[] = {
        {"document types, blank first", [](ui::ListaDesplegable *l) { core::CargaComboTipoDoc(l, 52, true); }},
        {"document types", [](ui::ListaDesplegable *l) { core::CargaComboTipoDoc(l, 88, false); }},
        {"short names", [](ui::ListaDesplegable *l) { core::CargaComboTipoDocCorto(l, 82, false); }},
        {"parameters", [](ui::ListaDesplegable *l) { core::CargaComboParam(l, "976", "*", 40, 1, false, 2); }},
        {"parameters, blank first",
         [](ui::ListaDesplegable *l) { core::CargaComboParam(l, "978", "*", 30, 1, true, 2); }},
    };
    for (const auto &[nombre, llena] : rellenos) {
        SCOPED_TRACE(nombre);
        ui::ListaDesplegable lista;
        QList<int> vistos;
        // Records every index change the filler causes.
        QObject::connect(&lista, &QComboBox::currentIndexChanged, [&](int i) { vistos << i; });
        llena(&lista);
        ASSERT_GE(lista.count(), 2);
        EXPECT_EQ(lista.currentIndex(), -1);
        EXPECT_TRUE(vistos.isEmpty()) << vistos.size();

        // Choosing an item before refilling shows the one signal a clearing emits, -1.
        lista.setCurrentIndex(1);
        vistos.clear();
        llena(&lista);
        EXPECT_EQ(lista.currentIndex(), -1);
        EXPECT_EQ(vistos, QList<int>{-1});
    }
}

TEST_F(Combos, SeleccionaComboRunsTheHandlerOnEveryItemItPasses)
{
    combo.addItems({QStringLiteral("01 UNO"), QStringLiteral("02 DOS"), QStringLiteral("03 TRES"),
                    QStringLiteral("04 CUATRO")});
    combo.setCurrentIndex(2);
    QList<int> vistos;
    QObject::connect(&combo, &QComboBox::currentIndexChanged, [&](int i) { vistos << i; });

    // Starting from index 2, the walk sets 0 then 1, where '02 DOS' matches the trimmed key on its
    // first 2 characters, running the handler on each.
    core::SeleccionaCombo(&combo, " 02 ", 2);
    EXPECT_EQ(vistos, (QList<int>{0, 1}));
    EXPECT_EQ(combo.currentIndex(), 1);

    vistos.clear();
    // Without a match every index is set in turn, from 0 to 3.
    core::SeleccionaCombo(&combo, "99", 2);
    EXPECT_EQ(vistos, (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ(combo.currentIndex(), 3); // no match: the last item stays

    vistos.clear();
    QComboBox vacio;
    // An empty list stays at -1 and emits nothing.
    core::SeleccionaCombo(&vacio, "01", 2);
    EXPECT_EQ(vacio.currentIndex(), -1);
}
