#include "platform/ui/BackColor.h"
#include "platform/ui/CajaTexto.h"
#include "platform/ui/ComboCodigo.h"
#include "platform/ui/ElidedLabel.h"
#include "platform/ui/FormFont.h"
#include "tests/platform/vb/PrintQt.h"
#include "tests/support/TooltipDeLinea.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

namespace {

// A caption cut at every room around its text's width shows what Qt's own elision gives, and
// its whole text in the tooltip only when cut; so after its font grows.
TEST(ElidedLabel, ShowsWhatQtsElisionGivesAtEveryRoom)
{
    ui::ElidedLabel etiqueta(QStringLiteral("Pagos a cuenta del impuesto a la renta"));
    etiqueta.show(); // a hidden widget gets its resize when it shows
    for (const QFont &fuente : {ui::formFont(), QFont(QStringLiteral("Liberation Serif"), 14)}) {
        etiqueta.setFont(fuente);
        const QFontMetrics medida(etiqueta.font(), &etiqueta);
        const int ancho = medida.horizontalAdvance(etiqueta.fullText());
        EXPECT_EQ(etiqueta.sizeHint().width(), ancho + 1);
        for (int room : {0, 5, ancho / 2, ancho - 2, ancho - 1, ancho, ancho + 1, ancho + 2, ancho * 2}) {
            SCOPED_TRACE(room);
            etiqueta.resize(room, 20);
            const QString esperado = medida.elidedText(etiqueta.fullText(), Qt::ElideRight, room);
            EXPECT_EQ(etiqueta.text(), esperado);
            EXPECT_EQ(etiqueta.toolTip(), esperado == etiqueta.fullText() ? QString() : etiqueta.fullText());
        }
    }
    etiqueta.setFullText(QStringLiteral("Renta"));
    EXPECT_EQ(etiqueta.text(), QStringLiteral("Renta"));
    EXPECT_EQ(etiqueta.sizeHint().width(), QFontMetrics(etiqueta.font(), &etiqueta).horizontalAdvance(QStringLiteral("Renta")) + 1);
}

// The room a closed list gives its face, as the style draws it.
int caraRoom(const QComboBox &lista)
{
    QStyleOptionComboBox opcion;
    opcion.initFrom(&lista);
    opcion.editable = false;
    return lista.style()->subControlRect(QStyle::CC_ComboBox, &opcion, QStyle::SC_ComboBoxEditField, &lista).width() - 2;
}

// A list given a face shows that part of the chosen item, whole in the tooltip only when its
// room cuts it; without a face, a list paints its item as Qt does and has no tooltip of its own.
TEST(ListaDesplegable, AFaceCutByItsRoomIsWholeInTheTooltip)
{
    const QString item = QStringLiteral("01  -  LIBRETA ELECTORAL O DNI") + QString(37, QLatin1Char(' '))
                         + QStringLiteral("08 5 1");
    ui::ListaDesplegable lista;
    lista.setFont(ui::formFont());
    lista.addItems({QString(12, QLatin1Char(' ')), item});
    lista.setCurrentIndex(1);
    lista.show();
    const QFontMetrics medida(lista.font(), &lista);
    lista.resize(60, 21);
    EXPECT_EQ(lista.cara(), item.trimmed());
    EXPECT_TRUE(lista.toolTip().isEmpty());

    lista.setCara(ui::ListaDesplegable::primeros(67));
    const QString cara = QStringLiteral("01  -  LIBRETA ELECTORAL O DNI");
    EXPECT_EQ(lista.cara(), cara);
    const int extra = lista.width() - caraRoom(lista);
    const int ancho = medida.horizontalAdvance(cara);
    for (int room : {10, ancho / 2, ancho - 1, ancho, ancho + 1, ancho * 2}) {
        SCOPED_TRACE(room);
        lista.resize(room + extra, 21);
        EXPECT_EQ(caraRoom(lista), room);
        EXPECT_EQ(lista.toolTip(), room < ancho ? cara : QString());
    }
    // The tooltip follows the choice: a blank item shows nothing and needs none.
    lista.resize(ancho / 2 + extra, 21);
    lista.setCurrentIndex(0);
    EXPECT_EQ(lista.cara(), QString());
    EXPECT_TRUE(lista.toolTip().isEmpty());
    lista.setCurrentIndex(-1);
    EXPECT_EQ(lista.cara(), QString());

    // A code list shows the code alone, which its narrow room holds.
    ui::ComboCodigo codigo(4);
    codigo.setFont(ui::formFont());
    codigo.addItem(QStringLiteral("9249") + QString(13, QLatin1Char(' ')) + QStringLiteral("ESTADOS UNIDOS DE AMERICA"));
    codigo.setCurrentIndex(0);
    codigo.resize(80, 21);
    codigo.show();
    EXPECT_EQ(codigo.cara(), QStringLiteral("9249"));
    EXPECT_TRUE(codigo.toolTip().isEmpty());
}

// The open list shows each line's face, drawn as the list draws its own lines: the same pixels as
// a list whose items were the faces; the items keep their text.
TEST(ListaDesplegable, TheOpenListShowsEachLinesFace)
{
    const QString pad(37, QLatin1Char(' '));
    const QStringList items = {QStringLiteral("01  -  LIBRETA ELECTORAL O DNI") + pad + QStringLiteral("08 5 1"),
                               QStringLiteral("06  -  REG. UNICO DE CONTRIBUYENTES") + pad.left(32)
                                   + QStringLiteral("11 5 1")};
    QStringList caras;
    for (const QString &item : items)
        caras << item.left(67).trimmed();
    QWidget ventana;
    ui::ListaDesplegable conCara(&ventana), comoCaras(&ventana);
    conCara.addItems(items);
    conCara.setCaraLineas(ui::ListaDesplegable::primeros(67));
    comoCaras.addItems(caras);
    QList<QImage> vistas;
    for (ui::ListaDesplegable *lista : {&conCara, &comoCaras}) {
        lista->setFont(ui::formFont());
        lista->setGeometry(10, 10, 400, 21);
        lista->setCurrentIndex(1);
    }
    ventana.resize(500, 300);
    ventana.show();
    ventana.activateWindow();
    for (ui::ListaDesplegable *lista : {&conCara, &comoCaras}) {
        lista->showPopup();
        QApplication::processEvents();
        lista->view()->setCurrentIndex(lista->model()->index(0, 0));
        vistas << lista->view()->viewport()->grab().toImage();
        lista->hidePopup();
    }
    EXPECT_EQ(conCara.itemText(0), items[0]);
    EXPECT_EQ(conCara.currentText(), items[1]);
    EXPECT_EQ(conCara.caraLinea(items[0]), caras[0]);
    ASSERT_EQ(vistas[0].size(), vistas[1].size());
    EXPECT_TRUE(vistas[0] == vistas[1]) << "the open lists differ";
    EXPECT_EQ(conCara.view()->sizeHintForColumn(0), comoCaras.view()->sizeHintForColumn(0));
}

// Where the ink of a line of an open list's image lies: its first and last column of pixels
// unlike the line's background (read at its right end), inside the frame a chosen line gets.
std::pair<int, int> tinta(const QImage &imagen, const QRect &lineaEntera)
{
    const QRect linea = lineaEntera.intersected(imagen.rect()); // a line's rect may run past the view
    const QRgb fondo = imagen.pixel(linea.right() - 2, linea.center().y());
    int primera = -1, ultima = -1;
    for (int x = linea.left() + 2; x < linea.right() - 2; ++x) {
        for (int y = linea.top() + 2; y < linea.bottom() - 1; ++y) {
            if (imagen.pixel(x, y) != fondo) {
                if (primera < 0)
                    primera = x;
                ultima = x;
                break;
            }
        }
    }
    return {primera, ultima};
}

// A list whose faces part their lines into columns, open in a window, its image and lines taken.
struct ListaAbierta {
    QWidget ventana;
    ui::ListaDesplegable lista{&ventana};
    QImage imagen;
    QList<QRect> lineas;

    explicit ListaAbierta(const QStringList &items)
    {
        lista.addItems(items);
        lista.setCaraLineas([](const QString &item) { return item.trimmed().replace(u'|', u'\t'); });
        lista.setFont(ui::formFont());
        lista.setGeometry(10, 10, 60, 21);
        ventana.resize(500, 300);
        ventana.show();
        ventana.activateWindow();
        lista.setCurrentIndex(0);
        lista.showPopup();
        QApplication::processEvents();
        imagen = lista.view()->viewport()->grab().toImage();
        for (int i = 0; i < lista.count(); ++i)
            lineas << lista.view()->visualRect(lista.model()->index(i, 0));
    }
};

// A face parted into columns by tabs shows them lined up whatever the cells before them hold
// (the same rate ends at the same place on every line); the open list as wide as the faces
// need, not as the blanks of the items, which keep their text.
TEST(ListaDesplegable, TheOpenListLinesUpTheColumnsOfAFace)
{
    const QString relleno(100, QLatin1Char(' ')); // wider than the faces, narrower than the screen
    const QStringList items = {QStringLiteral("01|I|007.00|030.00") + relleno,
                               QStringLiteral("02|MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM|060.00|030.00") + relleno,
                               QStringLiteral("03|ALQUILER DE NAVES|080.00|030.00") + relleno,
                               QStringLiteral("99|OTROS||") + relleno};
    ListaAbierta abierta(items);
    for (int i = 0; i < items.size(); ++i)
        EXPECT_EQ(abierta.lista.itemText(i), items[i]);
    const QWidget *marco = abierta.lista.view()->parentWidget();
    const QFontMetrics medida(abierta.lista.font());
    EXPECT_LT(marco->width(), medida.horizontalAdvance(items[1]));
    EXPECT_GT(marco->width(), medida.horizontalAdvance(QStringLiteral("02MMMMMMMMMMMMMMMMMMMMMMMMMMMMMM060.00030.00")));

    QList<std::pair<int, int>> tintas;
    for (const QRect &linea : abierta.lineas)
        tintas << tinta(abierta.imagen, linea);
    for (int i = 1; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(tintas[i].first, tintas[0].first);
        EXPECT_EQ(tintas[i].second, tintas[0].second) << "the rates do not line up";
    }
    EXPECT_LT(tintas[3].second, tintas[0].second);
    EXPECT_EQ(tooltipDeLinea(abierta.lista, 1), QString()) << "a line shown whole has no tooltip";
    abierta.lista.hidePopup();
}

// Where the screen leaves the open list less room than its faces need, the widest column gives
// up what is missing, its cells cut with "…"; a line so cut is whole in its tooltip, its cells
// one blank apart, and the columns after it stay in view. A line shown whole has no tooltip.
TEST(ListaDesplegable, ALineTheScreenCutsIsWholeInItsTooltip)
{
    const QString larga(300, QLatin1Char('W'));
    ListaAbierta abierta({QStringLiteral("01|CORTA|007.00|030.00"), QStringLiteral("02|") + larga + QStringLiteral("|100.00|030.00")});
    const QWidget *marco = abierta.lista.view()->parentWidget();
    EXPECT_LE(marco->width(), abierta.lista.screen()->availableGeometry().width());
    EXPECT_EQ(tooltipDeLinea(abierta.lista, 0), QString());
    EXPECT_EQ(tooltipDeLinea(abierta.lista, 1), QStringLiteral("02 ") + larga + QStringLiteral(" 100.00 030.00"));
    const auto corta = tinta(abierta.imagen, abierta.lineas[0]), cortada = tinta(abierta.imagen, abierta.lineas[1]);
    EXPECT_EQ(cortada.second, corta.second) << "the rate of the cut line is not in its column";
    EXPECT_LT(cortada.second, abierta.lineas[1].right());
    abierta.lista.hidePopup();
    QToolTip::hideText();
}

// A list the program fills chooses nothing and runs no handler, however its items come: a
// handler would otherwise show an item nobody chose. The choice of the program or the user
// afterwards runs it; refilled, only the clearing reaches it (-1).
TEST(ListaDesplegable, FilledItChoosesNothing)
{
    const QStringList items = {QStringLiteral("9013             ALEMANIA"),
                               QStringLiteral("9249             ESTADOS UNIDOS DE AMERICA")};
    const std::pair<const char *, std::function<void(QComboBox &)>> maneras[] = {
        {"addItem",
         [&](QComboBox &l) {
             for (const QString &item : items)
                 l.addItem(item);
         }},
        {"addItems", [&](QComboBox &l) { l.addItems(items); }},
        {"insertItem",
         [&](QComboBox &l) {
             l.insertItem(0, items[1]);
             l.insertItem(0, items[0]);
         }},
        {"its model",
         [&](QComboBox &l) {
             l.model()->insertRows(0, 2);
             l.setItemText(0, items[0]);
             l.setItemText(1, items[1]);
         }},
    };
    for (const auto &[manera, llena] : maneras) {
        for (const bool codigo : {false, true}) {
            SCOPED_TRACE(std::string(manera) + (codigo ? ", code list" : ""));
            std::unique_ptr<ui::ListaDesplegable> lista;
            if (codigo)
                lista = std::make_unique<ui::ComboCodigo>(4);
            else
                lista = std::make_unique<ui::ListaDesplegable>();
            QList<int> vistos;
            QObject::connect(lista.get(), &QComboBox::currentIndexChanged, [&](int i) { vistos << i; });
            llena(*lista);
            EXPECT_EQ(lista->count(), 2);
            EXPECT_EQ(lista->currentIndex(), -1);
            EXPECT_EQ(lista->currentText(), QString());
            EXPECT_EQ(lista->cara(), QString());
            EXPECT_TRUE(vistos.isEmpty()) << vistos.size();

            lista->setCurrentIndex(1);
            EXPECT_EQ(vistos, QList<int>{1});
            EXPECT_EQ(lista->cara(), codigo ? QStringLiteral("9249") : items[1]);
            vistos.clear();
            lista->clear();
            llena(*lista);
            EXPECT_EQ(vistos, QList<int>{-1});
            EXPECT_EQ(lista->currentIndex(), -1);
        }
    }
}

// A showing box tells its whole text in the tooltip while the text does not fit it, trailing
// blanks not counted; so after a new text, a new width and a larger font.
TEST(CajaTexto, ShowingBoxWholeInTheTooltipWhileCut)
{
    CajaTexto caja;
    caja.setFont(ui::formFont());
    caja.setEnabled(false);
    caja.show();
    const QString nombre = QStringLiteral("REG. UNICO DE CONTRIBUYENTES");
    caja.setText(nombre + QString(32, QLatin1Char(' ')));
    caja.resize(400, 21);
    caja.setEnteroEnTooltip(true);
    EXPECT_TRUE(caja.toolTip().isEmpty());
    caja.resize(100, 21);
    EXPECT_EQ(caja.toolTip(), nombre);
    caja.setText(QStringLiteral("PASAPORTE"));
    EXPECT_TRUE(caja.toolTip().isEmpty());
    QFont grande = ui::formFont();
    grande.setPointSize(30);
    caja.setFont(grande);
    EXPECT_EQ(caja.toolTip(), QStringLiteral("PASAPORTE"));
    caja.setEnteroEnTooltip(false);
    EXPECT_TRUE(caja.toolTip().isEmpty());
}

// A fixed text's width, remembered per font, is what the font measures, whichever font asks first.
TEST(FormFont, FixedTextWidthsPerFont)
{
    QLineEdit pequena, grande;
    pequena.setFont(ui::formFont());
    grande.setFont(QFont(QStringLiteral("Liberation Sans"), 20));
    for (int vuelta = 0; vuelta < 2; ++vuelta)
        for (QLineEdit *caja : {&grande, &pequena})
            for (const QString &texto : {QStringLiteral("999"), QStringLiteral("(999,999,999,999)")})
                EXPECT_EQ(ui::anchoTextoFijo(caja, texto), caja->fontMetrics().horizontalAdvance(texto));
    EXPECT_LT(ui::anchoTextoFijo(&pequena, QStringLiteral("999")), ui::anchoTextoFijo(&grande, QStringLiteral("999")));
}

// A box given its colour again keeps its palette; a new colour reaches every state.
TEST(BackColor, SetOnceAndChanged)
{
    QLineEdit caja;
    ui::setBackColor(&caja, Qt::white);
    EXPECT_EQ(ui::backColor(&caja), QColor(Qt::white));
    ui::setBackColor(&caja, Qt::white);
    EXPECT_TRUE(caja.testAttribute(Qt::WA_SetPalette));
    ui::setBackColor(&caja, QColor(0xca, 0xca, 0xca));
    for (auto grupo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        EXPECT_EQ(caja.palette().color(grupo, QPalette::Base), QColor(0xca, 0xca, 0xca));
}

// Locked and greyed, a box stays enabled and takes no typing; unlocked, it types again on white.
TEST(BackColor, LockedGreyUnlockedWhite)
{
    QLineEdit caja;
    ui::setBloqueadaGris(&caja);
    EXPECT_TRUE(caja.isReadOnly());
    EXPECT_TRUE(caja.isEnabled());
    EXPECT_EQ(ui::backColor(&caja), ui::buttonFaceColor());
    ui::setBloqueadaGris(&caja, false);
    EXPECT_FALSE(caja.isReadOnly());
    EXPECT_EQ(ui::backColor(&caja), QColor(Qt::white));
}

} // namespace
