#!/usr/bin/env python3
"""Writes the expected files of the printed declaration's detail sheets (sheet 4
on) and of its annexes, with the rows they are printed from.

Derived from the printed form's layout tables below (copied as they stand), not
from the program: the tests load each datos/<case>.filas file into a fresh
declaration, print, and compare the report file with datos/<case>.txt byte for
byte. Run from this folder after a change of the layout or of the cases:

    python3 genera_detalle.py

Rows files: one row a line, "TABLE|column=value|...", UTF-8; a column left out is
Null; the test adds the declaration's key. Expected files: code page 1252, CR LF.
"""

import os
import re
from decimal import Decimal, ROUND_HALF_UP, InvalidOperation

from genera_esperados import Hoja, filas, comillas, numeros, casilla, derecha

AQUI = os.path.dirname(os.path.abspath(__file__))

# What the host's parameter lists answer. List 044 by its key: the short name of
# characters 32-43 and whether character 82 marks the type for these tables.
DOC044 = {"-": ("", False), "0": ("OTROS", False), "1": ("L.E / DNI", True), "10": ("AUTOGENERADO", False),
          "11": ("P. NAC.", False), "12": ("ED. SUP", False), "13": ("MENOR/INTER.", False),
          "2": ("CARNET FFPP", True), "3": ("CARNET FFAA", True), "4": ("CARNET EXT.", True),
          "5": ("L.T./C.T.", False), "6": ("RUC", True), "7": ("PASAPORTE", True), "8": ("DPI", False),
          "99": ("CONSOLIDADO", False)}
# List 976 by its key, the name padded to 40.
PAISES = {"9013": "ALEMANIA", "9063": "ARGENTINA", "9105": "BRASIL", "9149": "CANADA", "9169": "COLOMBIA",
          "9211": "CHILE", "9239": "ECUADOR", "9245": "ESPAÑA", "9249": "ESTADOS UNIDOS DE AMERICA",
          "9275": "FRANCIA", "9493": "MEXICO", "9589": "PERU", "9628": "REINO UNIDO"}
# List 978 as the database gives it.
TIPOS_SOCIO = [("01", "PERSONA NATURAL DOMICILIADA"), ("02", "PERSONA JURIDICA DOMICILIADA"),
               ("03", "PERSONA NATURAL NO DOMICILIADA"), ("04", "PERSONA JURIDICA NO DOMICILIADA")]

SOCIOS1 = """
| 1 | "Tipo de" | 200 | 620 |
| 2 | "Socio" | 200 | 890 |
| 3 | frame | (150, 570)-(11000, 1380) | |
| 4 | "Apellidos y Nombres," | 2000 | 620 |
| 5 | "denominación o razón social" | 1700 | 890 |
| 6 | "Documento de Identidad" | 6100 | 620 |
| 7 | "Fecha de" | 9700 | 620 |
| 8 | "Nacimiento" | 9600 | 890 |
| 9 | frame | (1350, 570)-(5100, 1380) | |
| 10 | frame | (5100, 570)-(9350, 1110) | |
| 11 | frame | (9350, 570)-(11000, 1380) | |
| 12 | "Tipo" | 6000 | 1160 |
| 13 | frame | (5100, 1110)-(7400, 1380) | |
| 14 | "Número" | 7900 | 1160 |
| 15 | frame | (7400, 1110)-(9350, 1380) | |
"""

SOCIOS2 = """
| 1 | "Tipo de" | 200 | 2780 |
| 2 | "Socio" | 200 | 3050 |
| 3 | frame | (150, 2730)-(1350, 3540) | |
| 4 | "Apellidos y Nombres," | 2000 | 2780 |
| 5 | "denominación o razón social" | 1700 | 3050 |
| 6 | "Pais de Residencia" | 5550 | 2780 |
| 7 | frame | (5100, 2730)-(8150, 3540) | |
| 8 | "% Partic." | 8350 | 2780 |
| 9 | "sobre" | 8350 | 3050 |
| 10 | "capital" | 8350 | 3320 |
| 11 | "Fecha en que" | 9550 | 2780 |
| 12 | "se constituye" | 9450 | 3050 |
| 13 | "como socio" | 9650 | 3320 |
| 14 | frame | (1350, 2730)-(5100, 3540) | |
| 15 | frame | (8150, 2730)-(9350, 3540) | |
| 16 | frame | (9350, 2730)-(11000, 3540) | |
"""

NODOMIC = """
| 1 | "GASTOS REALIZADOS CON NO DOMICILIADOS DEDUCIBLES DE LA RENTA NETA IMPONIBLE", bold | 300 | T |
| 2 | frame | (150, F)-(11000, F + 270) | |
| 3 | "Beneficiario" | 700 | T + 270 |
| 4 | frame | (150, F + 270)-(3350, F + 810) | |
| 5 | "Domicilio" | 6500 | T + 270 |
| 6 | frame | (3350, F + 270)-(11000, F + 810) | |
| 7 | frame | (3350, F + 540)-(11000, F + 810) | |
| 8 | frame | (3350, F + 540)-(6500, F + 810) | |
| 9 | "Pais" | 4400 | T + 540 |
| 10 | "Dirección" | 8100 | T + 540 |
| 11 | frame | (1500, F + 810)-(9300, F + 1350) | |
| 12 | "Identificación Tributaria" | 1900 | T + 810 |
| 13 | frame | (1500, F + 810)-(5000, F + 1350) | |
| 14 | "Gastos y/o costo Anual (solo" | 5500 | T + 810 |
| 15 | "mayores a 3 UIT)" | 6200 | T + 1080 |
| 16 | "Monto Retenido" | 9450 | T + 1080 |
| 17 | frame | (1500, F + 1350)-(9300, F + 1890) | |
| 18 | frame | (1500, F + 1350)-(3000, F + 1890) | |
| 19 | "Tipo" | 2000 | T + 1350 |
| 20 | "Documento" | 1750 | T + 1620 |
| 21 | "Nro. Documento" | 3350 | T + 1350 |
| 22 | frame | (1500, F + 1350)-(5000, F + 1890) | |
| 23 | frame | (1500, F + 1350)-(7200, F + 1890) | |
| 24 | "No Sujeto a" | 5450 | T + 1350 |
| 25 | "Retención S/." | 5450 | T + 1620 |
| 26 | "Sujeto a" | 7700 | T + 1350 |
| 27 | "Retención" | 7700 | T + 1620 |
| 28 | frame | (9300, F + 810)-(11000, F + 1890) | |
"""

# ---- texts as the runtime writes them --------------------------------------------------

def alinea(texto, ancho):
    """Right-aligned by blanks, never cut."""
    return texto.rjust(ancho)


def rellena(texto, ancho):
    """Filled with blanks on the right, cut to the width."""
    return texto.ljust(ancho)[:ancho]


def numero(texto):
    """The number a text reads as, None when it is none."""
    if texto is None:
        return None
    try:
        return Decimal(texto.strip()) if texto.strip() else None
    except InvalidOperation:
        return None


def agrupa(n, decimales=0, cero_visible=True, punto=False):
    """Digits grouped by three with ",", rounded half away from zero."""
    q = Decimal(1).scaleb(-decimales)
    n = Decimal(n).quantize(q, rounding=ROUND_HALF_UP)
    signo = "-" if n < 0 else ""
    entero, _, frac = ("%s" % abs(n)).partition(".")
    entero = "{:,}".format(int(entero))
    if entero == "0" and not cero_visible:
        entero = ""
    if punto:
        frac = frac.rstrip("0")
        return signo + entero + "." + frac
    return signo + entero + ("." + frac if decimales else "")


def formato(texto, patron):
    """A stored text under a number pattern; a text that is no number as it is."""
    n = numero(texto)
    if n is None:
        return texto or ""
    if patron == "###,###,###,###":
        return agrupa(n, cero_visible=False)
    if patron in ("###,###,###,##0", "#,###,###,##0"):
        return agrupa(n)
    if patron == "###,###,###,###.##":
        return agrupa(n, 2, cero_visible=False, punto=True)
    if patron == "###,##0.00":
        return agrupa(n, 2)
    raise ValueError(patron)


def entero(texto):
    """A whole amount shown with "," read back."""
    n = numero((texto or "").replace(",", ""))
    return n if n is not None else Decimal(0)


def escribe_filas(nombre, filas_):
    with open(os.path.join(AQUI, "datos", nombre + ".filas"), "w", encoding="utf-8") as f:
        for tabla, cols in filas_:
            f.write(tabla + "".join("|%s=%s" % (c, v) for c, v in cols.items() if v is not None) + "\n")


def escribe_esperado(nombre, lineas):
    with open(os.path.join(AQUI, "datos", nombre + ".txt"), "wb") as f:
        f.write("".join(l + "\r\n" for l in lineas).encode("cp1252"))


def tabla_escrituras(h, tabla, T=0, F=0):
    """A table of writes: a quoted text at x, y, or a frame (x1, y1)-(x2, y2)."""
    for celdas in filas(tabla):
        _, que, pos, y = celdas[:4]
        if que == "frame":
            x1, y1, x2, y2 = [eval(p, {"T": T, "F": F}) for p in re.findall(r"[^(),-][^(),]*(?=[,)])", pos)]
            h.cuadro(x1, y1, x2, y2)
        else:
            h.texto(int(pos), eval(y, {"T": T, "F": F}), comillas(que), que.endswith("bold"))


# ---- sheet 4 on ------------------------------------------------------------------------

DISTUTIL = """
| 1 | "DISTRIBUCION DE UTILIDADES" | 250 | `xLinea` − 270 |
| 2 | frame | (200, `xCuadro`)-(11200, `xCuadro` + 540) | |
| 3 | frame | (200, `xCuadro`)-(1250, `xCuadro` + 540) | |
| 4 | frame | (200, `xCuadro`)-(3000, `xCuadro` + 540) | |
| 5 | frame | (200, `xCuadro`)-(5350, `xCuadro` + 540) | |
| 6 | frame | (200, `xCuadro`)-(6500, `xCuadro` + 540) | |
| 7 | frame | (200, `xCuadro`)-(8200, `xCuadro` + 540) | |
| 8 | frame | (200, `xCuadro`)-(10100, `xCuadro` + 540) | |
| 9 | "Tipo" | 500 | `xLinea` |
| 10 | "Documento" | 250 | `xLinea` + 270 |
| 11 | "Nro. Documento" | 1350 | `xLinea` |
| 12 | "Nombre o Razon Social" | 3100 | `xLinea` |
| 13 | "  Fecha" | 5400 | `xLinea` |
| 14 | " Acuerdo " | 5450 | `xLinea` + 270 |
| 15 | "Base Imponible" | 6600 | `xLinea` |
| 16 | "  Retención del" | 8300 | `xLinea` |
| 17 | "      4.1 %" | 8300 | `xLinea` + 270 |
| 18 | "Fecha Pago" | 10150 | `xLinea` |
| 19 | "Retención" | 10200 | `xLinea` + 270 |
"""

VEHICULOS = """
| "Categoría" | 300 |
| "Placa" | 4400 |
| "Marca" | 7300 |
| "Año Adquisición" | 10100 |
| "% de Depreciación" | 13200 |
"""

CATEGORIAS = {"A2": "1051 a 1500 cc", "A3": "1501 a 2000 cc", "A4": "más de 2000 cc"}


def tabla_con_posiciones(h, tabla, **valores):
    texto = tabla.replace("`", "").replace("−", "-")
    tabla_escrituras(h, texto.replace("xLinea", str(valores["xLinea"])).replace("xCuadro", str(valores["xCuadro"])))


def desc044(v):
    """The short name of list 044 for a box's number; "OTROS" reads as nothing."""
    n = numero(v)
    clave = "0" if n is None else ("%s" % n.normalize() if n == n.to_integral() else "%s" % n)
    if n is not None and n == n.to_integral():
        clave = str(int(n))
    corto = DOC044.get(clave, ("", False))[0]
    return "" if corto.strip() == "OTROS" else rellena(corto, 12)


def desc_tipo_doc(codigo):
    """The short name of a type list 044 marks; "99" and "0" named even without a row."""
    if codigo == "99":
        return "CONSOLIDADO"
    if codigo == "0":
        return "OTROS"
    for clave, (corto, marcado) in DOC044.items():
        if marcado and clave.zfill(2) == codigo.strip().zfill(2):
            return corto[:11].strip()
    return ""


def pais(codigo, largo):
    return rellena(PAISES.get(codigo or "", ""), 40)[:largo] if (codigo or "") in PAISES else ""


def fecha_casilla(v):
    return " " if v == "" else v[-2:] + "/" + v[4:6] + "/" + v[:4]


def fecha_columna(v):
    """A stored "yyyy-mm-dd hh:mm:ss" as dd/mm/yyyy; one blank for Null."""
    return " " if v is None else "%s/%s/%s" % (v[8:10], v[5:7], v[0:4])


def hoja4(d):
    """Sheet 4 on for the declaration d: its boxes, names and rows."""
    lineas = []
    box = d["box"]
    h = Hoja(4, lineas)
    h.nueva()
    h.texto(300, 350, "INFORMACION DE LOS PRINCIPALES SOCIOS, ASOCIADOS, PARTICIPACIONISTAS Y OTROS", True)
    h.cuadro(150, 300, 11000, 570)
    tabla_escrituras(h, SOCIOS1)
    nombres = d["socios"]
    for r in range(5):
        y, c = 1430 + 270 * r, 1380 + 270 * r
        celdas = [(casilla(240 + r), 200, 150, 550), (alinea(box.get(240 + r, ""), 3), 600, 550, 1350),
                  (nombres[r][:34], 1400, 1350, 5100), (casilla(245 + r), 5150, 5100, 5500),
                  (desc044(box.get(245 + r, "")), 5550, 5500, 7400), (casilla(250 + r), 7450, 7400, 7800),
                  (alinea(box.get(250 + r, ""), 12), 7900, 7800, 9350), (casilla(255 + r), 9400, 9350, 9750),
                  (alinea(fecha_casilla(box.get(255 + r, "")), 10), 9800, 9750, 11000)]
        for texto, x, x1, x2 in celdas:
            h.texto(x, y, texto)
            h.cuadro(x1, c, x2, c + 270)
    tabla_escrituras(h, SOCIOS2)
    for r in range(5):
        y, c = 3590 + 270 * r, 3540 + 270 * r
        celdas = [(casilla(240 + r), 200, 150, 550), (alinea(box.get(240 + r, ""), 3), 600, 550, 1350),
                  (nombres[r][:34], 1400, 1350, 5100), (casilla(260 + r), 5150, 5100, 5500),
                  (rellena(pais(box.get(260 + r, ""), 20), 20), 5550, 5500, 8150),
                  (casilla(265 + r), 8200, 8150, 8550), (alinea(box.get(265 + r, ""), 3), 8600, 8550, 9350),
                  (casilla(270 + r), 9400, 9350, 9750),
                  (alinea(fecha_casilla(box.get(270 + r, "")), 10), 9800, 9750, 11000)]
        for texto, x, x1, x2 in celdas:
            h.texto(x, y, texto)
            h.cuadro(x1, c, x2, c + 270)
    h.texto(300, 4940, "TIPO DE SOCIOS")
    h.cuadro(150, 4890, 11000, 5160)
    y = 5210
    for codigo, descripcion in TIPOS_SOCIO:
        h.texto(500, y, codigo + "  " + rellena(descripcion, 36))
        y += 270
    T = y
    tabla_escrituras(h, NODOMIC, T=T, F=T - 50)

    # Rows by beneficiary, 13 on this sheet, 24 on each further one.
    filas_nd = sorted(d["nodomic"], key=lambda f: (f.get("beneficiario") is not None,
                                                   (f.get("beneficiario") or "").upper()))
    y = T + 1620
    totales = [Decimal(0)] * 3
    for k, f in enumerate(filas_nd, 1):
        if k == 14 or (k > 14 and (k - 14) % 24 == 0):
            h = Hoja(h.hoja + 1, lineas)
            h.nueva()
            y = 350
        y += 270
        h.texto(250, y, rellena(f.get("beneficiario") or "", 25))
        h.texto(3400, y, rellena(pais(f.get("cod_pais"), 27), 25))
        h.texto(6700, y, rellena(f.get("direccion") or "", 30))
        y += 270
        h.texto(1500, y, rellena(f.get("tipo_doc") or "", 15))
        h.texto(3200, y, rellena(f.get("nro_doc") or "", 15))
        for i, (col, x) in enumerate((("No_retencion", 5300), ("retencion", 7300), ("mto_retenido", 9100))):
            h.texto(x, y, alinea(formato(f.get(col) or "", "###,###,###,###"), 15))
            n = numero(f.get(col))
            totales[i] += n.quantize(Decimal(1), rounding=ROUND_HALF_UP) if n is not None else 0
    y += 540
    h.texto(300, y, "TOTALES:")
    for total, x in zip(totales, (5300, 7300, 9100)):
        h.texto(x, y, alinea(agrupa(total), 15))

    if d["distribucion"]:
        def abre(h):
            h = Hoja(h.hoja + 1, lineas)
            h.nueva()
            tabla_con_posiciones(h, DISTUTIL, xLinea=350, xCuadro=300)
            return h
        h = abre(h)
        y = 620
        for k, f in enumerate(d["distribucion"]):
            if k and k % 50 == 0:
                h = abre(h)
                y = 620
            y += 270
            if (f.get("tipo_des") or "").strip() == "1":
                nombre = "%s %s %s" % (f.get("des_apellido_p") or "", f.get("des_apellido_m") or "",
                                       f.get("des_nombres") or "")
            else:
                nombre = f.get("des_razon") or ""
            h.texto(190, y, rellena(desc_tipo_doc(f["tipo_doc"]), 12))
            h.texto(1400, y, rellena(f.get("nro_doc") or "", 15))
            h.texto(3000, y, rellena(nombre[:23], 23))
            h.texto(5300, y, alinea(fecha_columna(f.get("fec_dist_div")), 11))
            h.texto(6600, y, alinea(formato(f.get("mto_imp_base") or "", "###,###,###,###"), 15))
            h.texto(8200, y, alinea(formato(f.get("mto_retenc") or "", "###,###,###,###.##"), 18))
            h.texto(10050, y, alinea(fecha_columna(f.get("fec_pago")), 11))

    if d["vehiculos"]:
        titulo = "DECLARACION DE IDENTIFICACION DE VEHICULOS"
        cabeceras = [(comillas(c[0]), int(c[1])) for c in filas(VEHICULOS)]
        for k, f in enumerate(d["vehiculos"]):
            if k % 23 == 0:
                primera = k == 0
                h = Hoja(h.hoja + 1, lineas)
                h.nueva()
                lineas.append("<!Orientacion!>H<!/Orientacion!>")
                h.cuadro(290, 2160, 15200, 2530 if primera else 2560)
                h.texto(4800, 2260, titulo, True, 13)
                yc = 2530 if primera else 2560
                h.cuadro(290, yc, 15200, yc + 270)
                for texto, x in cabeceras:
                    h.texto(x, yc, texto, True, 7)
                y = 2870 if primera else 2830
            else:
                y += 270
            categoria = f.get("cod_categ") or ""
            desc = categoria + " : " + CATEGORIAS[categoria] if categoria in CATEGORIAS else ""
            porcentaje = formato(f.get("por_deprec") or "", "###,##0.00")
            h.texto(300, y, rellena(desc, 17), False, 7)
            h.texto(4400, y, rellena(f.get("des_placa") or "", 20), False, 7)
            h.texto(7300, y, rellena(f.get("des_marca") or "", 40), False, 7)
            h.texto(10100, y, rellena(f.get("anho_adquisic") or "", 4), False, 7)
            h.texto(13200, y, porcentaje.rjust(15) if len(porcentaje) < 15 else porcentaje, False, 7)
    return lineas



# ---- the asset-movement annexes ----------------------------------------------------------

TITULOS_ACTIVO = """
| "317" | "III.-  ASISTENTE DE LA CASILLA 317 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)" | 350, 620 | yes | 300-11000, 570-840 |
| "317" | "Valor Histórico al 31/12/2004" | 370, 890 | yes | 300-11000, 840-1110 |
| "328" | "IV.-  ASISTENTE DE LA CASILLA 328 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)" | 350, 620 | yes | 300-11000, 570-840 |
| "328" | "Valor Histórico al 31/12/2004" | 370, 890 | yes | 300-11000, 840-1110 |
| "417", table V | "V.-  ASISTENTE DE LA CASILLA 417 (MOVIMIENTO DE INMUEBLES, MAQUINARIA Y  EQUIPO)" | 350, 620 | yes | 300-11000, 570-840 |
| "417", table V | "Valor Ajustado al 31/12/2004" | 350, 890 | yes | 300-11000, 840-1110 |
| "417", table VI | "VI.-  ASISTENTE DE LA CASILLA 428 (MOV. DE LA DEPREC. ACUMULADA INMUEBLES, MAQUINARIA Y  EQUIPO)" | 350, 7640 | yes | 300-11000, 7590-7860 |
| "417", table VI | "Valor Ajustado al 31/12/2004" | 350, 7910 | yes | 300-11000, 7860-8130 |
"""

CAB317_1 = """
| "Clase de Activo" (350, 1430); "     Fijo" (350, 1700) | 300-2050, 1110-2190 |
| " Saldos inic." (2150, 1430); "al 01/01/2004" (2150, 1700) | 2050-3550, 1110-2190 |
| "ADICIONES" (5800, 1160) | 3550-9550, 1110-1380 |
| "  Compras y  " (3650, 1700); "   Mejoras  " (3650, 1970); "   Aportes" (5150, 1970) | 5050-6550, 1380-2190 |
| " Reorganiz. de Sociedades" (6650, 1430) | 6550-9550, 1380-1650 |
| "    Costo" (6650, 1970) | 6550-8050, 1650-2190 |
| " Incremento" (8150, 1700); " Mayor valor" (8150, 1970) | 8050-9550, 1650-2190 |
"""

CAB317_2 = """
| "Clase de Activo" (350, 8180); "     Fijo" (350, 8450) | 300-2050, 7860-8940 |
| "ADICIONES" (2950, 7910) | 2050-5050, 7860-8130; then 2050-9550, 7860-8130 |
| "Incremento " (2150, 8180); "por revaluac." (2150, 8450); "voluntaria" (2150, 8720) | 2050-3550, 8130-8940 |
| "    Otras" (3650, 8720) | 2050-5050, 8130-8940 |
| "RETIROS" (6100, 7910) | 5050-8050, 7860-8130 |
| "   Ventas" (5150, 8720); "    Otros" (6650, 8720) | 6550-8050, 8130-8940 |
| "  Saldos   " (8150, 8180); " Finales al " (8150, 8450); " 31/12/2004 " (8150, 8720) | 8050-9550, 8130-8940 |
"""

CAB328_1 = """
| "Clase de Activo" (350, 1430); "     Fijo" (350, 1700) | 300-2050, 1110-2190 |
| " Saldos inic." (2150, 1430); "al 01/01/2004" (2150, 1700) | 2050-3550, 1110-2190 |
| "ADICIONES" (8000, 1160) | 6550-11000, 1110-1380 |
| "  % Deprec." (3650, 1970) | 3550-5050, 1110-2190 |
| "De Saldos " (5150, 1730, not 1700); "Iniciales " (5150, 1970) | 5050-6550, 1110-2190 |
| " Reorganiz. de Sociedades" (8150, 1430); "Compras  Mej." (6650, 1700); "y Aportes" (6650, 1970) | 6550-8050, 1380-2190; then 8050-11000, 1380-1650 |
| "   Costo   " (8150, 1700) | 9550-11000, 1650-2190 |
| " Incremento" (9650, 1700); " Mayor valor" (9650, 1970) | none |
"""

# Table 2 of the box-328 sheet: that of the box-317 sheet with its fifth and sixth lines replaced.
CAB328_2_LINEAS_5_Y_6 = """
| " Total" (5150, 8180); "Cargos del" (5150, 8450); " periodo" (5150, 8720) | none |
| " Retiros" (6650, 8180); "por Ventas" (6650, 8450); " y otros" (6650, 8720) | 6550-8050, 8130-8940 |
"""

CAB_V = """
| "Clase de Activo" (350, 1160); "     Fijo" (350, 1430) | 300-2050, 1110-1920 |
| " Saldos" (2150, 1160); "Finales al" (2150, 1430); "31/12/2004" (2150, 1700) | 2050-3550, 1110-1920 |
"""

CAB_VI = """
| "Clase de Activo" (350, 8180); "     Fijo" (350, 8450) | 300-2050, 8130-8940 |
| " Saldos" (2150, 8180); "Finales al" (2150, 8450); "31/12/2004" (2150, 8720) | 2050-3550, 8130-8940 |
"""

ETIQUETAS_CLASE = """
| 1 | "Terrenos" |
| 2 | "Edificios y", "otras construc." |
| 3 | "Maquinaria,", "Equipo y otras", "unid. de explot." (the second table of the box-317 sheet writes "Maquinaria" without the comma) |
| 4 | "Unidades de", "Transporte" |
| 5 | "Muebles y", "Enseres" |
| 6 | "Equipos Diversos" |
| 7 | "Unidades de", "Reemplazo" |
| 8 | "Unidades", "por recibir" |
| 9 | "Trabajos", "en curso" |
"""

CLASES = """
| 1 | L | 0 to 540 | L + 270 |
| 2 | L + 540, L + 810 | 540 to 1080 | L + 810 |
| 3 | L + 1080, L + 1350, L + 1620 | 1080 to 1890 | L + 1620 |
| 4 | L + 1890, L + 2160 | 1890 to 2430 | L + 2160 |
| 5 | L + 2430, L + 2700 | 2430 to 2970 | L + 2700 |
| 6 | L + 2970 | 2970 to 3510 | L + 3240 |
| 7 | L + 3510, L + 3780 | 3510 to 4050 | L + 3780 |
| 8 | L + 4050, L + 4320 | 4050 to 4590 | L + 4320 |
| 9 | L + 4590, L + 4860 | 4590 to 5130 | L + 4860 |
"""

CELDAS_ACTIVO = """
| Box 317, table 1 | 300-2050, 2050-3550, 3550-5050, 5050-6550, 5050-8050, 300-9550 | `SaldoIni` 2050, `AdiCompMej` 3550, `AdiAportes` 5050, `AdiCosto` 6500, `AdiIncMayorVal` 8050 (amount cells) |
| Box 317, table 2 | the same six | `AdiIncRevVol` 2050, `AdiOtras` 3550 (amount cells); `RetVentas` 5050, `RetOtros` 6500 (retirement cells); `SaldoFin` 8050 (amount cell) |
| Box 328, table 1 | 300-2050, 2050-3550, 3550-5050, 5050-6550, 5050-8050, 5050-9550, 300-11000 | `SaldoIni` 2050 (amount), `Deprec` 3550 (percentage), `CarDPSaldoIni` 5050, `CarDPCompMej` 6500, `CarDPCosto` 8050, `CarDPIncMayorVal` 9500 (amount cells) |
| Box 328, table 2 | 300-2050, 2050-3550, 3550-5050, 5050-6550, 5050-8050, 300-9550 | `CarDPIncRevVol` 2050, `CarDPOtras` 3550, `CarDPTotCarPer` 5050 (amount cells); `RetVentas` 6500 (retirement cell); `SaldoFin` 8050 (amount cell) |
| Tables V and VI | 300-2050, 2050-3550 | `SaldoFin` 2050 (amount cell) |
"""

TOTALES_ACTIVO = """
| Box 317 | "TOTAL Casilla 317", 4650 | 7550 | 300-9550 |
| Box 328 | "TOTAL Casilla 328", 4650 | 7550 | 300-9550 |
| Table V | "TOTAL Cas. 417", 400 | 1550 | 300-3550 |
| Table VI | "TOTAL Cas. 428", 400 | 1550 | 300-3550 |
"""


def cabecera_tabla(h, tabla):
    """Lines of texts at (x, y), then the line's frames x1-x2, y1-y2."""
    for textos, marcos in filas(tabla):
        for texto, x, y in re.findall(r'"([^"]*)" \((\d+), (\d+)', textos):
            h.texto(int(x), int(y), texto)
        for x1, x2, y1, y2 in re.findall(r"(\d+)-(\d+), (\d+)-(\d+)", marcos):
            h.cuadro(int(x1), int(y1), int(x2), int(y2))


def etiquetas_clase():
    out = []
    for _, etiquetas in filas(ETIQUETAS_CLASE):
        out.append(re.findall(r'"([^"]*)"', etiquetas.split("(the")[0]))
    return out


def celdas_tabla(nombre):
    """The table's frame pairs and its cells (column, x, kind)."""
    marcos_previos = None
    for tabla, marcos, celdas in filas(CELDAS_ACTIVO):
        pares = [(int(a), int(b)) for a, b in re.findall(r"(\d+)-(\d+)", marcos)] if "same" not in marcos \
            else marcos_previos
        marcos_previos = pares
        if tabla != nombre:
            continue
        out, pendientes = [], []
        for m in re.finditer(r"`(\w+)` (\d+)|\(([a-z ]+)\)", celdas):
            if m.group(1):
                pendientes.append((m.group(1), int(m.group(2))))
            else:
                tipo = "retiro" if "retirement" in m.group(3) else ("porcentaje" if "percentage" in m.group(3)
                                                                      else "monto")
                out += [(c, x, tipo) for c, x in pendientes]
                pendientes = []
        return pares, out
    raise KeyError(nombre)


def texto_activo(valor, columna):
    if valor is None or valor == "":
        return ""
    return formato(valor, "###,##0.00" if columna == "Deprec" else "#,###,###,##0")


def bloque_clases(h, L, nombre, filas_clase, sin_coma=False):
    """The nine label blocks, then each class's frames and cells; answers the box's total."""
    F = L - 50
    geometria = []
    for celdas in filas(CLASES):
        _, etiquetas, marcos, celda = celdas
        arriba, abajo = numeros(marcos)
        geometria.append((arriba, abajo, eval(celda, {"L": L})))
    for etiquetas, (arriba, _, _) in zip(etiquetas_clase(), geometria):
        for i, e in enumerate(etiquetas):
            if sin_coma and e == "Maquinaria,":
                e = "Maquinaria"
            h.texto(350, L + arriba + 270 * i, e)
    pares, celdas = celdas_tabla(nombre)
    for clase, (arriba, abajo, y) in enumerate(geometria, 1):
        for x1, x2 in pares:
            h.cuadro(x1, F + arriba, x2, F + abajo)
        fila = filas_clase.get(clase, {})
        for columna, x, tipo in celdas:
            texto = texto_activo(fila.get(columna), columna)
            if tipo != "retiro":
                h.texto(x, y, alinea(texto, 14))
            elif texto != "":
                n = abs(entero(texto))
                h.texto(x, y, alinea("(" + ("" if n == 0 else "%d" % n) + ")", 14))


def total_activo(h, L, tabla, filas_clase):
    total = sum((entero(texto_activo(f.get("SaldoFin"), "SaldoFin")) for f in filas_clase.values()), Decimal(0))
    for nombre, etiqueta, x_total, marco in filas(TOTALES_ACTIVO):
        if nombre != tabla:
            continue
        h.texto(int(etiqueta.split(",")[-1]), L + 5130, alinea(comillas(etiqueta), 14), True)
        h.texto(int(x_total), L + 5130, alinea(agrupa(max(total, Decimal(0))), 19), True)
        x1, x2 = numeros(marco)
        h.cuadro(x1, L + 5080, x2, L + 5350)


def titulos_activo(h, hoja):
    for celdas in filas(TITULOS_ACTIVO):
        que, texto, pos, negrita, marco = celdas
        if not que.startswith(hoja):
            continue
        x, y = numeros(pos)
        x1, x2, y1, y2 = numeros(marco)
        h.texto(x, y, comillas(texto), negrita == "yes")
        h.cuadro(x1, y1, x2, y2)


def anexos_activo(lineas, hoja, movimientos):
    """The sheets 317, 328 and 417 from sheet hoja on; movimientos[box][class] = {column: stored text}."""
    h = Hoja(hoja, lineas)
    h.nueva()
    m = movimientos.get("317", {})
    titulos_activo(h, '"317"')
    cabecera_tabla(h, CAB317_1)
    bloque_clases(h, 2240, "Box 317, table 1", m)
    cabecera_tabla(h, CAB317_2)
    bloque_clases(h, 8990, "Box 317, table 2", m, sin_coma=True)
    total_activo(h, 8990, "Box 317", m)

    h = Hoja(hoja + 1, lineas)
    h.nueva()
    m = movimientos.get("328", {})
    titulos_activo(h, '"328"')
    cabecera_tabla(h, CAB328_1)
    bloque_clases(h, 2240, "Box 328, table 1", m)
    lineas_317 = CAB317_2.strip().splitlines()
    cambio = CAB328_2_LINEAS_5_Y_6.strip().splitlines()
    cabecera_tabla(h, "\n".join(lineas_317[:4] + cambio + lineas_317[6:]))
    bloque_clases(h, 8990, "Box 328, table 2", m)
    total_activo(h, 8990, "Box 328", m)

    h = Hoja(hoja + 2, lineas)
    h.nueva()
    for tabla, casilla_, cab, L, titulo in (("Table V", "417", CAB_V, 1970, '"417", table V'),
                                              ("Table VI", "428", CAB_VI, 8990, '"417", table VI')):
        m = movimientos.get(casilla_, {})
        for celdas in filas(TITULOS_ACTIVO):
            if celdas[0] == titulo:
                x, y = numeros(celdas[2])
                x1, x2, y1, y2 = numeros(celdas[4])
                h.texto(x, y, comillas(celdas[1]), True)
                h.cuadro(x1, y1, x2, y2)
        cabecera_tabla(h, cab)
        bloque_clases(h, L, "Tables V and VI", m)
        total_activo(h, L, tabla, m)
    return hoja + 2


# ---- the monthly-payment annex -------------------------------------------------------------

TITULOS_PAGOS = """
| "VIII.-  ASISTENTE DE LA CASILLA 128 (Pagos a cuenta mensuales del Ejercicio)" | 350, 890 | yes | 300-11000, 840-1110 |
| "PAGOS A CUENTA DEL IMPUESTO A LA RENTA DEL EJERCICIO 2004" | 370, 1160 | yes | 300-11000, 1110-1380 |
"""

CAB_PAGOS = """
| " Mes de" (350, 1430); "  Pago" (350, 1700) | 300-1250, 1380-1920 |
| "Utilización del" (1300, 1430); "saldo a favor" (1300, 1700) | 1250-2900, 1380-1920 |
| "Compensación" (3100, 1430); "    SFMB" (3100, 1700) | 2900-4550, 1380-1920 |
| "Otros créditos." (4650, 1430); "No incluye IEAN" (4650, 1700) | 4550-6200, 1380-1920 |
| "Monto" (6700, 1430); "Pagado" (6700, 1700) | 6200-7750, 1380-1920 |
| "Total" (8250, 1430) | 7750-9400, 1380-1920 |
| "Actualizado" (9600, 1430); "al 31/12/2004" (9600, 1700) | 300-11000, 1380-1920 |
"""


def anexo_pagos(lineas, hoja, meses):
    """meses["200401"] = (saluti, compen, otrcre, pago_r, factor as text)."""
    h = Hoja(hoja, lineas)
    h.nueva()
    for texto, pos, negrita, marco in filas(TITULOS_PAGOS):
        x, y = numeros(pos)
        x1, x2, y1, y2 = numeros(marco)
        h.texto(x, y, comillas(texto), True)
        h.cuadro(x1, y1, x2, y2)
    cabecera_tabla(h, CAB_PAGOS)
    total = Decimal(0)
    for j in range(1, 16):
        anio, m = ("2004", j) if j <= 12 else ("2005", j - 12)
        y = 1970 + 270 * (j - 1)
        h.texto(400, y, "%02d-%s" % (m, anio))
        fila = meses.get("%s%02d" % (anio, m))
        textos = ["", "", "", ""]
        suma, actualizado = "0", "0"
        if fila:
            textos = [formato(v, "#,###,###,##0") for v in fila[:4]]
            s = sum((entero(t) for t in textos), Decimal(0))
            suma = agrupa(s)
            a = (entero(suma) * Decimal(fila[4])).quantize(Decimal(1), rounding=ROUND_HALF_UP)
            actualizado = agrupa(a)
            total += a
        for x, t in zip((1300, 2950, 4600, 6250), textos):
            h.texto(x, y, alinea(t, 14))
        h.texto(7900, y, alinea(suma, 14))
        h.texto(9500, y, alinea(actualizado, 14))
        for x1, x2 in ((300, 1250), (2900, 4550), (6200, 7750), (7750, 9400), (300, 11000)):
            h.cuadro(x1, y - 50, x2, y + 220)
    h.texto(4650, 6020, "TOTAL IMPORTE ACTUALIZADO", True)
    h.texto(9000, 6020, alinea(agrupa(max(total, Decimal(0))), 19), True)
    h.cuadro(300, 5970, 11000, 6240)


# ---- the annexes of boxes 103, 105 and 108 -------------------------------------------------

CONCEPTOS103 = """
| 1 | 520 | A | 890 | 3 | "Mayor depreciación como consecuencia de revaluaciones "; "voluntarias."; "Base Legal : Inc. I) del Artículo 44" |
| 2 | 521 | A | 1700 | 3 | "Depreciaciones de activo fijo en exceso."; "Base Legal : Inc f) del Artículo 37, 39 y 40 de la Ley del "; "Imp. a la Renta y Artículo 22 del Reglamento" |
| 3 | 522 | A | 2510 | 2 | "Mermas y desmedros de existencias no sustentados."; "Base Legal:Inc f) del Artículo 37 de la Ley del Imp.a la Renta" |
| 4 | 523 | A | 3050 | 2 | "Adiciones por arrendamiento financiero."; "Base Legal : D.Leg 299 y modificatorias" |
| 5 | 524 | A | 3590 | 3 | "La amortización de llaves, marcas,patentes,procedimientos de "; "fabricación, juanillos y otros activos intangibles similares."; "Base Legal:Inc.g) del Artículo 44 de la Ley del Imp.a la Renta" |
| 6 | 525 | A | 4400 | 3 | "Agregados para lo señalado en el Artículo 63 en empresas de "; "construcción o similares."; "Base Legal : Artículo 63 de la Ley del Imp. a la Renta" |
| 7 | 526 | A | 5210 | 2 | "Gastos Personales y de sustento del contribuyente y sus famil."; "Base Legal:Inc.a) del Artículo 44 de la Ley de Imp.a la Renta" |
| 8 | 527 | A | 5750 | 2 | "El Impuesto a la Renta."; "Base Legal:Inc.b) del Artículo 44 de la Ley del Imp.a la Renta" |
| 9 | 528 | A | 6290 | 2 | "Multas, recargos, intereses moratorios y sanciones."; "Base Legal:Inc.c) del Artículo 44 de la Ley del Imp.a la Renta" |
| 10 | 529 | A | 6830 | 2 | "Donaciones y cualquier acto de liberalidad."; "Base Legal:Inc.d) del Artículo 44 de la Ley del Imp.a la Renta" |
| 11 | 530 | A | 7370 | 4 | "Sumas Invertidas en adquisición de bienes o mejoras de "; "carácter permanente cargado a gastos."; "Base Legal : Inc. e) del Artículo 44 y Artículo 41 "; "de la Ley del Imp. a la Renta" |
| 12 | 531 | A | 8450 | 3 | "Las asignaciones destinadas a la constitución de reservas o"; "provisiones cuya deducción no admite la Ley del Imp.a la Renta"; "Base Legal:Inc.f) del Artículo 44 de la Ley del Imp.a la Renta" |
| 13 | 532 | A | 9260 | 3 | "Parte que exceda el porcentaje usual de comisiones "; "mercantiles originadas en el exterior"; "Base Legal:Inc.h) del Artículo 44 de la ley del Imp.a la Renta" |
| 14 | 533 | A | 10070 | 3 | "Gastos cuya documentación sustentatoria no cumpla con los "; "requisitos y caract. establecidas en el Regl. de Comp. de Pago"; "Base Legal:Inc j) del Artículo 44 de la Ley del Imp.a la Renta" |
| 15 | 534 | A | 10880 | 2 | "El Impuesto General a las Ventas que grava el retiro de bienes"; "Base Legal:Inc k) del Artículo 44 de la Ley del Imp.a la Renta" |
| 16 | 535 | A | 11420 | 2 | "Impuesto a la Renta de Terceros asumido por el contribuyente."; "Base Legal : Artículo 47 de la Ley del Imp. a la Renta" |
| 17 | 536 | A | 11960 | 3 | "La parte de los intereses que no excede el monto de "; "los ingresos por intereses exonerados."; "Base Legal:Inc.a) del Artículo 37 de la Ley del Imp.a la Renta" |
| 18 | 537 | A | 12770 | 4 | "Castigos por deudas incobrables que incumplen con"; "los requisitos legales."; "Base Legal : Inc. i) del Artículo 37 de la Ley del "; "Imp. a la Renta  e Inc. g) del Artículo 21 del Reglamento" |
| 19 | 538 | A | 13850 | 4 | "Provisiones por deudas de cobranza dudosa que incumplen con "; "los requisitos legales."; "Base Legal : Inc. i) del Artículo 37 de la Ley del  "; "Imp. a la Renta e Inc. f) del Artículo 21 del Reglamento" |
| 20 | 539 | A + 1 | 620 | 4 | "Exceso de remuneraciones al Directorio(6% de la "; "utilidad comercial)"; "Base Legal : Inc. m) del Artículo 37 de la Ley del Imp."; "a la Renta e Inc. l) del Artículo 21 del Reglamento" |
| 21 | 540 | A + 1 | 1700 | 4 | "Exceso de gastos de Representación (0.5% ingresos  brutos,"; "límite 40 UIT)"; "Base Legal : Inc. q) del Artículo 37 de la Ley del Imp. a la "; "Renta e Inc. m) del Artículo 21 del Reglamento" |
| 22 | 541 | A + 1 | 2780 | 3 | "Exceso de viáticos cargados a gastos."; "Base Legal : Inc. r) del Artículo 37 de la Ley del "; "Imp. a la Renta y  Artículo 21 del Reglamento" |
| 23 | 542 | A + 1 | 3590 | 3 | "Exceso de Gastos sustentados con boleta de venta."; "Base Legal : Artículo 37 de la Ley de Imp. a la Renta e "; "Inc. ñ) del Artículo 21 del Reglamento" |
| 24 | 543 | A + 1 | 4400 | 2 | "Gastos no devengados cargados a resultados."; "Base Legal:Inc.a) del Artículo 57 de la Ley del Imp.a la Renta" |
| 25 | 544 | A + 1 | 4940 | 2 | "Gastos de ejercicios anteriores."; "Base Legal:Inc.a) del Artículo 57 de la Ley del Imp.a la Renta" |
| 26 | 545 | A + 1 | 5480 | 2 | "Otros" |
| total | box-103 total | A + 1 | 6020 | 2 | "TOTAL ADICIONES" |
"""

CONCEPTOS105 = """
| 1 | 546 | 7100 | 3 | "Depreciaciones de activo fijo."; "Base Legal : Inc. f) del Artículo 37, 39 y 40 de la "; "Ley del Imp. a la Renta y Artículo 22 del Reglamento" |
| 2 | 547 | 7910 | 2 | "Deducciones por arrendamiento financiero."; "Base Legal : Artículo 19 del D.Leg 299 y D.S. 559-84-EFC" |
| 3 | 548 | 8450 | 4 | "La amortización de llaves, marcas,patentes,procedimientos de"; "fabricación,juanillos y otros activos intangibles similares."; "Base Legal :  Inc. g) del Artículo 44 de la Ley del"; "Imp. a la Renta e Inc. a) del Artículo 25 del Reglamento" |
| 4 | 549 | 9530 | 4 | "Deducciones  para lo señalado en el Artículo 63 "; "en empresas de construcción o similares."; "Base Legal : Artículo 63 de la Ley del Imp. a la "; "Renta  y Artículo 36 del Reglamento" |
| 5 | 550 | 10610 | 2 | "Dividendos percibidos."; "Base Legal:Inc.a) del Artículo 25 de la Ley del Imp.a la Renta" |
| 6 | 551 | 11150 | 3 | "Ingresos financieros exonerados neto."; "Base Legal : Artículo 37 de la Ley del Imp. a la Renta "; "e Inc. p) del Artículo 21 del Reglamento" |
| 7 | 552 | 11960 | 2 | "Otros" |
| total | box-105 total | 12500 | 2 | "TOTAL DEDUCCIONES" |
"""

PERDIDAS = """
| 890 | "2000" | box 881 | box 885 |
| 1160 | "2001" | box 882 | box 886 |
| 1430 | "2002" | box 883 | box 887 |
| 1700 | "2003" | box 884 | box 888 |
| 1970 | "Total" | balance total | compensation total |
"""


def celda_anexo(valor):
    return alinea(formato(valor, "###,###,###,##0"), 16)


def conceptos(h, tabla, cajas, total, primera_hoja=None):
    """The items of the table at their y, on the sheet the table names."""
    for celdas in filas(tabla):
        if len(celdas) == 6:
            item, caja, hoja, y, alto, etiquetas = celdas
            if hoja != primera_hoja:
                continue
        else:
            item, caja, y, alto, etiquetas = celdas
        y, alto = int(y), int(alto)
        textos = re.findall(r'"([^"]*)"', etiquetas)
        for i, t in enumerate(textos):
            h.texto(300, y + 270 * i, t)
        h.cuadro(150, y - 50, 11000, y - 50 + alto * 270)
        valor = agrupa(total) if item == "total" else cajas.get(int(caja), "")
        h.texto(9000, y, celda_anexo(valor))
        h.cuadro(8900, y - 50, 11000, y - 50 + alto * 270)


def cabecera_bloque(h, y, titulo):
    h.texto(300, y, titulo, True, 9)
    h.cuadro(150, y - 50, 11000, y + 220)
    h.cuadro(150, y + 220, 11000, y + 220)
    h.texto(9400, y + 270, "    Monto", True, 8)
    h.cuadro(8900, y + 220, 11000, y + 490)


def anexos_renta(lineas, A, cajas):
    """Sheets A (opened by the driver), A + 1 and A + 2; cajas[box] = stored text."""
    def valor(n):
        return formato(cajas[n], "#,###,###,##0") if n in cajas else ""

    def total(desde, hasta):
        return sum((numero(cajas[n]).quantize(Decimal(1), rounding=ROUND_HALF_UP)
                    for n in range(desde, hasta + 1) if n in cajas and numero(cajas[n]) is not None), Decimal(0))

    textos = {n: valor(n) for n in cajas}
    h = Hoja(A, lineas)
    cabecera_bloque(h, 350, "I.-  ASISTENTE DE LA CASILLA 103 (Adiciones para determinar la Renta Imponible)")
    conceptos(h, CONCEPTOS103, textos, total(520, 545), "A")
    h = Hoja(A + 1, lineas)
    h.nueva()
    h.texto(9400, 350, "    Monto", True, 8)
    h.cuadro(8900, 300, 11000, 570)
    conceptos(h, CONCEPTOS103, textos, total(520, 545), "A + 1")
    cabecera_bloque(h, 6560, "II.-  ASISTENTE DE LA CASILLA 105 (Deducciones para determinar la Renta Imponible)")
    conceptos(h, CONCEPTOS105, textos, total(546, 552))
    h = Hoja(A + 2, lineas)
    h.nueva()
    h.texto(300, 350, "II.-  ASISTENTE DE LA CASILLA 108 (Pérdida Tributaria compensable de ejercicios anteriores)",
            True, 9)
    h.cuadro(150, 300, 10000, 570)
    h.cuadro(3400, 570, 10000, 840)
    h.texto(3600, 620, "Saldo de pérdidas al 31/12/2004", True, 8)
    h.cuadro(150, 570, 10000, 570)
    h.texto(7200, 620, "Compensación de Pérdidas", True, 8)
    h.cuadro(150, 570, 10000, 840)
    h.cuadro(7000, 570, 10000, 840)
    for y, etiqueta, saldo, compensacion in filas(PERDIDAS):
        y = int(y)
        h.texto(300, y, comillas(etiqueta))
        if saldo.startswith("box"):
            h.texto(5150, y, celda_anexo(textos.get(numeros(saldo)[0], "")))
            h.texto(8100, y, celda_anexo(textos.get(numeros(compensacion)[0], "")))
        else:
            h.texto(5150, y, celda_anexo(agrupa(total(881, 884))))
            h.texto(8100, y, celda_anexo(agrupa(total(885, 888))))
    return A + 2


# ---- the per-box listings ---------------------------------------------------------------

def listado(lineas, hoja, caja, filas_):
    """The listing of the box from sheet hoja on, rows in the order entered; answers its last sheet."""
    def abre(hoja):
        h = Hoja(hoja, lineas)
        h.nueva()
        h.texto(250, 80, "Anexo Casilla  %d" % caja)
        for x2 in (11200, 2300, 4700, 8800):
            h.cuadro(200, 300, x2, 840)
        for x, t in ((250, "Tipo de documento"), (2500, "Número de documento"), (4800, "Nombre o Razón Social"),
                     (9100, "Saldo al 31/12/2004")):
            h.texto(x, 350, t)
        return h
    h = abre(hoja)
    for k, f in enumerate(filas_):
        if k and k % 50 == 0:
            h = abre(h.hoja + 1)
        y = 890 + 270 * (k % 50)
        if (f.get("tipo_des") or "").strip() == "1":
            nombre = ("%s %s %s" % (f.get("des_apellido_p") or "", f.get("des_apellido_m") or "",
                                    f.get("des_nombres") or ""))[:30]
        else:
            nombre = f.get("des_razon") or ""
        h.texto(250, y, rellena(desc_tipo_doc(f["tipo_doc"]), 12))
        h.texto(2500, y, rellena(f.get("nro_doc") or "", 15))
        h.texto(4800, y, rellena(nombre, 30))
        h.texto(9400, y, alinea(formato(f.get("saldo") or "", "###,###,###,###"), 15))
    return h.hoja


# ---- the cases --------------------------------------------------------------------------

def nombres_socios(box):
    """The partners' names as the box values join them: first 518 and 519, fifth 510 and 511."""
    out = []
    for n in (518, 516, 514, 512, 510):
        if n in box:
            out.append(box[n] + box.get(n + 1, ""))
        else:
            out.append(" " + box.get(n + 1, ""))
    return out


def filas_det(box):
    """The box rows; an empty box has none (the column takes no empty text)."""
    return [("DET", {"CASILLA": "%03d" % n, "I_VALOR": v}) for n, v in sorted(box.items()) if v != ""]


def detalle_vacia():
    d = {"box": {}, "nodomic": [], "distribucion": [], "vehiculos": []}
    d["socios"] = nombres_socios(d["box"])
    return [], hoja4(d)


def detalle_llena():
    box = {240: "01", 241: "02", 242: "03", 243: "04", 244: "1",
           245: "06", 246: "1", 247: "", 248: "4", 249: "0",
           250: "20100070970", 251: "07654321", 253: "000123456789", 254: "X",
           255: "19650315", 256: "", 257: "2004", 258: "19800101",
           260: "9249", 261: "9589", 263: "9245", 264: "1234",
           265: "40", 266: "25.5", 268: "10", 269: "5",
           270: "20000101", 271: "20011231", 274: "20040630",
           518: "RODRIGUEZ VILLANUEVA DE LA TORRE M", 519: "ARIA JOSEFINA",
           516: "INVERSIONES ANDINAS S.A.", 514: "SMITH JOHN",
           511: "SOLO EL SEGUNDO"}
    # Fourteen beneficiaries: the fourteenth opens sheet 5. One without a name sorts first. Entered
    # and numbered against their names' order, which alone orders them.
    nodomic = [{"tipo_doc": "PASAPORTE", "nro_doc": "X%07d" % (14 - k), "beneficiario": "BENEFICIARIO %02d" % k,
                "cod_pais": ["9249", "9245", "9013", "0000"][k % 4], "direccion": "CALLE %d NUMERO %d" % (k, k * 7),
                "No_retencion": ["1500", "0", None, "-250", "1234567"][k % 5], "retencion": str(k * 1000),
                "mto_retenido": ["0", "45", "-5", "999999999999"][k % 4]} for k in range(13, 0, -1)]
    nodomic.append({"tipo_doc": "OTRO", "nro_doc": "SIN NOMBRE", "retencion": "10"})
    # Fifty-one distributions in the table's key order: the fifty-first opens the second sheet.
    distribucion = []
    for k in range(51):
        tipo = [1, 4, 6, 8, 99][k // 11]
        persona = k % 3 == 0
        f = {"tipo_doc": str(tipo), "nro_doc": "%08d" % (k + 1), "tipo_des": "1" if persona else "2",
             "fec_dist_div": "2004-%02d-15 00:00:00" % (k % 12 + 1), "fec_pago": "2004-12-%02d 00:00:00" % (k % 28 + 1),
             "mto_imp_base": ["1000", "0", "1234567", None][k % 4],
             "mto_retenc": ["1234.5", "1000", "0", "41", "12.345"][k % 5]}
        if persona:
            f.update({"des_apellido_p": "APELLIDOPATERNO%02d" % k, "des_apellido_m": "MATERNO",
                      "des_nombres": "NOMBRE"})
        else:
            f["des_razon"] = "EMPRESA DISTRIBUIDORA NUMERO %02d S.A." % k
        distribucion.append(f)
    # Twenty-four vehicles in the table's key order: the twenty-fourth opens the second sheet.
    categorias = ["A2", "A3", "A4", "B1"]
    vehiculos = []
    for k in range(24):
        f = {"cod_categ": categorias[k // 6], "des_placa": "PLACA-%03d" % k, "des_marca": "MARCA %d" % k,
             "anho_adquisic": str(1995 + k % 10), "por_deprec": ["12.5", None, "20", "1234.5", "0", "100"][k % 6]}
        if k % 6 == 1:
            del f["des_marca"]
            del f["anho_adquisic"]
        vehiculos.append(f)
    d = {"box": box, "nodomic": nodomic, "distribucion": distribucion, "vehiculos": vehiculos,
         "socios": nombres_socios(box)}
    tablas = (filas_det(box) + [("F971NODOMIC", f) for f in nodomic] + [("F971REDUIT", f) for f in distribucion]
              + [("F971VEHIC", f) for f in vehiculos])
    return tablas, hoja4(d)


def anexos_vacios():
    lineas = []
    anexos_renta(lineas, 5, {})
    anexos_activo(lineas, 8, {})
    anexo_pagos(lineas, 11, {})
    return [], lineas


def anexos_llenos():
    cajas = {520: "1000", 530: "-1500", 539: "12345678", 545: "250", 546: "3000", 552: "0",
             881: "5000", 884: "", 885: "100", 888: "-200"}
    movimientos = {
        "317": {1: {"SaldoIni": "1000000", "AdiCompMej": "2500", "AdiAportes": None, "AdiCosto": "0",
                    "AdiIncMayorVal": "-300", "AdiIncRevVol": "1234567", "AdiOtras": None, "RetVentas": "-250",
                    "RetOtros": "0", "SaldoFin": "3000000"},
                3: {"SaldoIni": "50", "RetVentas": None, "RetOtros": "1234", "SaldoFin": "-500"},
                9: {"SaldoIni": "7", "AdiOtras": "12", "SaldoFin": "19"}},
        "328": {2: {"SaldoIni": "100", "Deprec": "10", "CarDPSaldoIni": "5", "CarDPTotCarPer": "5",
                    "RetVentas": "-40", "SaldoFin": "-900"},
                5: {"Deprec": "12.5", "CarDPIncMayorVal": "1234567", "SaldoFin": "300"}},
        "417": {1: {"SaldoFin": "4000000"}, 2: {"SaldoFin": "-25"}},
        "428": {1: {"SaldoFin": "1500"}},
    }
    meses = {"200401": ("100", "0", "0", "900", "1.0234"),
             "200402": ("", "", "", "", "1.01"),
             "200406": ("1234567", "", "", "", "1.0155"),
             "200501": ("5000", "", "", "", "1")}
    lineas = []
    anexos_renta(lineas, 5, cajas)
    anexos_activo(lineas, 8, movimientos)
    anexo_pagos(lineas, 11, meses)
    tablas = filas_det(cajas)
    for caja, clases in movimientos.items():
        tabla = "F971MOV_IME" if caja in ("317", "417") else "F971MOVDA_IME"
        for clase, cols in sorted(clases.items()):
            tablas.append((tabla, dict({"casilla": caja, "claseact": str(clase)}, **cols)))
    for per, (s, c, o, p, factor) in meses.items():
        tablas.append(("ACTA", {"per_pag": per, "tipo_asist": "4", "saluti": s, "compen": c, "otrcre": o,
                                "pago_r": p, "factor": factor}))
    return tablas, lineas


def listados():
    """Box 301 with fifty rows, box 304 with fifty-one, each entered in the reverse of its key's order."""
    def fila(caja, k):
        persona = k % 2 == 0
        f = {"Casilla": str(caja), "tipo_doc": ["6", "1", "99", "0", "8"][k % 5], "nro_doc": "%011d" % (99 - k),
             "tipo_des": "1" if persona else "2", "saldo": ["0", "1200000", "-5000", None, "7"][k % 5]}
        if persona:
            f.update({"des_apellido_p": "P" * 20, "des_apellido_m": "M" * 20, "des_nombres": "N%02d" % k})
        elif k % 3:
            f["des_razon"] = "RAZON SOCIAL DE CUARENTA CARACTERES %03d" % k
        return f
    f301 = [fila(301, k) for k in range(50)]
    f304 = [fila(304, k) for k in range(51)]
    lineas = []
    ultima = listado(lineas, 21, 301, f301)
    listado(lineas, ultima + 1, 304, f304)
    return [("F971CASEF", f) for f in f301 + f304], lineas


def main():
    for nombre, caso in (("detalle_vacia", detalle_vacia), ("detalle_llena", detalle_llena),
                         ("anexos_vacios", anexos_vacios), ("anexos_llenos", anexos_llenos),
                         ("listados", listados)):
        tablas, lineas = caso()
        escribe_filas(nombre, tablas)
        escribe_esperado(nombre, lineas)


if __name__ == "__main__":
    main()
