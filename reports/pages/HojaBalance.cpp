// Sheet 0: title block and balance sheet.
#include "core/data/Globales.h"
#include "reports/files/EstadoReporte.h"
#include "reports/pages/HojaDeclaracion.h"
#include "reports/pages/HojasDeclaracion.h"

namespace reportes {

namespace {

// In the form's order, not the boxes': 304 before 303, 328 after 317.
const Renglon kActivo[] = {
    {"Caja y Bancos", 300, 400},
    {"Clientes", 301, 401},
    {"Cuentas por cobrar accionistas y personal", 302, 402},
    {"Cuentas por cobrar diversas", 304, 404},
    {"Provision de Cuentas por Cobranza Dudosa", 303, 403},
    {"Mercaderías", 305, 405},
    {"Productos terminados", 306, 406},
    {"Subproductos, desechos y desperdicios", 307, 407},
    {"Productos en proceso", 308, 408},
    {"Materia prima y Auxiliares", 310, 410},
    {"Envases y embalajes", 311, 411},
    {"Suministros diversos", 313, 413},
    {"Existencias por recibir", 314, 414},
    {"Otras cuentas del activo corriente", 315, 415},
    {"Valores", 316, 416},
    {"Inmuebles, Maquinarias y Equipos", 317, 417},
    {"Depreciación de Inmueble Maquinaria y Equipo", 328, 428},
    {"Intangibles", 325, 425},
    {"Amortización de Intangibles", 326, 426},
    {"Cargas Diferidas", 327, 427},
    {"Otras cuentas del activo no corriente", 329, 429},
    {"TOTAL ACTIVO NETO", 330, 430},
};

const Renglon kPasivo[] = {
    {"Sobregiros bancarios", 331, 431},
    {"Tributos por pagar", 332, 432},
    {"Remuneraciones y participaciones por pagar", 333, 433},
    {"Proveedores", 335, 435},
    {"Dividendos por pagar", 336, 436},
    {"Cuentas por pagar diversas", 337, 437},
    {"Beneficios sociales de los trabajadores", 338, 438},
    {"Provisiones diversas", 339, 439},
    {"Ganancias diferidas", 340, 440},
    {"Otras cuentas del pasivo", 341, 441},
    {"TOTAL PASIVO", 342, 442},
};

void titulo(HojaDeclaracion &h)
{
    const EstadoReporte &e = Estado();
    h.Texto(300, 350, QStringLiteral("ZARFO"), true, 16);
    h.Texto(300, 750, QStringLiteral("DECLARACION"));
    h.Texto(550, 1100, QStringLiteral("PAGO"));
    h.Texto(550, 1330, QStringLiteral("971"), true, 12);
    h.Cuadro(150, 300, 1700, 1640);
    h.Texto(3000, 400, QStringLiteral("DECLARACION PAGO ANUAL IMPUESTO A LA RENTA"), true, 9);
    h.Texto(4100, 600, QStringLiteral("TERCERA CATEGORIA"), true, 11);
    h.Texto(4300, 850, QStringLiteral("Ejercicio gravable 2004"), false, 7);
    h.Cuadro(1700, 300, 8500, 1100);
    h.Texto(1750, 1170, QStringLiteral("RUC"));
    h.Texto(3500, 1170, core::gsRuc, true);
    h.Cuadro(1700, 1100, 3400, 1370);
    h.Cuadro(3400, 1100, 8500, 1370);
    h.Texto(1750, 1450, QStringLiteral("RAZON SOCIAL"));
    h.Texto(3500, 1450, core::gsRazonSocial, true);
    h.Cuadro(1700, 1370, 3400, 1640);
    h.Cuadro(3400, 1370, 8500, 1640);
    h.Texto(9000, 400, QStringLiteral("Copia para el"));
    h.Texto(9000, 700, QStringLiteral("Contribuyente"), false, 9);
    h.Cuadro(8500, 300, 11000, 1100);
    h.Cuadro(8500, 1100, 11000, 1640);
    h.Texto(8700, 1170, QStringLiteral(" N° DE TELEFONO"));
    h.Texto(9000, 1450, e.gsTelefono);
    h.Cuadro(8500, 1100, 11000, 1370);
}

} // namespace

void pHoja1()
{
    const EstadoReporte &e = Estado();
    HojaDeclaracion h(0, 2000, 1950);
    titulo(h);
    if (core::gbHistorico) {
        h.Texto(300, QStringLiteral("Nro. Control:"));
        h.Cuadro(150, 2800);
        h.Texto(1600, CeldaTexto(core::gsNumControl, 10));
        h.Texto(8700, QStringLiteral("Nro. Orden:"));
        h.Texto(9800, CeldaTexto(e.gsNroOrden, 10));
        h.Cuadro(8500, 11000);
    }
    h.avanza(540);
    h.Titulo(QStringLiteral("1.-  ESTADOS FINANCIEROS"));
    h.Subtitulo(QStringLiteral("I.-Balance General Ajustado "));
    h.CabeceraDoble(QStringLiteral("ACTIVO"));
    for (const Renglon &f : kActivo)
        h.FilaDoble(QString::fromUtf8(f.etiqueta), f.casilla, f.segunda);
    h.avanza(270);
    pHoja1_1(h.xLinea(), h.xCuadro());
}

void pHoja1_1(int xLinea, int xCuadro)
{
    HojaDeclaracion h(0, xLinea, xCuadro);
    h.CabeceraDoble(QStringLiteral("PASIVO"));
    for (const Renglon &f : kPasivo)
        h.FilaDoble(QString::fromUtf8(f.etiqueta), f.casilla, f.segunda);
}

} // namespace reportes
