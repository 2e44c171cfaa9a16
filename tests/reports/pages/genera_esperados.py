#!/usr/bin/env python3
"""Writes the expected files of the printed declaration's sheets 0 to 3.

Derived from the printed form's layout tables below (copied as they stand, text
positions and frames absolute), not from the program: the tests compare the
program's report file with these byte for byte. Run from this folder after a
change of the layout or of datos/declaracion_llena.txt:

    python3 genera_esperados.py

Writes datos/hojas_guardada.txt (the full declaration stored, paid in cash),
datos/hojas_enviada.txt (the same sent, paid by cheque) and datos/hojas_vacia.txt
(a declaration without boxes), in code page 1252 with CR LF.
"""

import os
import re

AQUI = os.path.dirname(os.path.abspath(__file__))

# What the host's parameter lists answer for the fixture's codes.
BANCOS = {"02": "B. INTERAND."}
UBICACIONES = {"160101": ("LORETO", "MAYNAS", "IQUITOS")}

TITULO = '''
| 1 | text | 300, 350 | "ZARFO" | yes | 16 |
| 2 | text | 300, 750 | "DECLARACION" | no | 8 |
| 3 | text | 550, 1100 | "PAGO" | no | 8 |
| 4 | text | 550, 1330 | "971" | yes | 12 |
| 5 | frame | 150, 300 - 1700, 1640 | around items 1 to 4 | | |
| 6 | text | 3000, 400 | "DECLARACION PAGO ANUAL IMPUESTO A LA RENTA" | yes | 9 |
| 7 | text | 4100, 600 | "TERCERA CATEGORIA" | yes | 11 |
| 8 | text | 4300, 850 | "Ejercicio gravable 2004" | no | 7 |
| 9 | frame | 1700, 300 - 8500, 1100 | around items 6 to 8 | | |
| 10 | text | 1750, 1170 | "RUC" | no | 8 |
| 11 | text | 3500, 1170 | `gsRuc`, unaligned | yes | 8 |
| 12 | frame | 1700, 1100 - 3400, 1370 | | | |
| 13 | frame | 3400, 1100 - 8500, 1370 | | | |
| 14 | text | 1750, 1450 | "RAZON SOCIAL" | no | 8 |
| 15 | text | 3500, 1450 | `gsRazonSocial`, unaligned and not cut | yes | 8 |
| 16 | frame | 1700, 1370 - 3400, 1640 | | | |
| 17 | frame | 3400, 1370 - 8500, 1640 | | | |
| 18 | text | 9000, 400 | "Copia para el" | no | 8 |
| 19 | text | 9000, 700 | "Contribuyente" | no | 9 |
| 20 | frame | 8500, 300 - 11000, 1100 | around items 18 and 19 | | |
| 21 | frame | 8500, 1100 - 11000, 1640 | around items 22 and 23 | | |
| 22 | text | 8700, 1170 | " N° DE TELEFONO" (with its leading blank) | no | 8 |
| 23 | text | 9000, 1450 | `gsTelefono` (box 28), unaligned | no | 8 |
| 24 | frame | 8500, 1100 - 11000, 1370 | divides the telephone label from its value | | |
'''

ACTIVO = '''
| 3620 | "Caja y Bancos" | 300 | 400 |
| 3890 | "Clientes" | 301 | 401 |
| 4160 | "Cuentas por cobrar accionistas y personal" | 302 | 402 |
| 4430 | "Cuentas por cobrar diversas" | 304 | 404 |
| 4700 | "Provision de Cuentas por Cobranza Dudosa" | 303 | 403 |
| 4970 | "Mercaderías" | 305 | 405 |
| 5240 | "Productos terminados" | 306 | 406 |
| 5510 | "Subproductos, desechos y desperdicios" | 307 | 407 |
| 5780 | "Productos en proceso" | 308 | 408 |
| 6050 | "Materia prima y Auxiliares" | 310 | 410 |
| 6320 | "Envases y embalajes" | 311 | 411 |
| 6590 | "Suministros diversos" | 313 | 413 |
| 6860 | "Existencias por recibir" | 314 | 414 |
| 7130 | "Otras cuentas del activo corriente" | 315 | 415 |
| 7400 | "Valores" | 316 | 416 |
| 7670 | "Inmuebles, Maquinarias y Equipos" | 317 | 417 |
| 7940 | "Depreciación de Inmueble Maquinaria y Equipo" | 328 | 428 |
| 8210 | "Intangibles" | 325 | 425 |
| 8480 | "Amortización de Intangibles" | 326 | 426 |
| 8750 | "Cargas Diferidas" | 327 | 427 |
| 9020 | "Otras cuentas del activo no corriente" | 329 | 429 |
| 9290 | "TOTAL ACTIVO NETO" | 330 | 430 |
'''

PASIVO = '''
| 10370 | "Sobregiros bancarios" | 331 | 431 |
| 10640 | "Tributos por pagar" | 332 | 432 |
| 10910 | "Remuneraciones y participaciones por pagar" | 333 | 433 |
| 11180 | "Proveedores" | 335 | 435 |
| 11450 | "Dividendos por pagar" | 336 | 436 |
| 11720 | "Cuentas por pagar diversas" | 337 | 437 |
| 11990 | "Beneficios sociales de los trabajadores" | 338 | 438 |
| 12260 | "Provisiones diversas" | 339 | 439 |
| 12530 | "Ganancias diferidas" | 340 | 440 |
| 12800 | "Otras cuentas del pasivo" | 341 | 441 |
| 13070 | "TOTAL PASIVO" | 342 | 442 |
'''

PATRIMONIO = '''
| 1 | "Capital" | 344 | 444 | 890 |
| 2 | "Accionariado laboral" | 345 | 445 | 1160 |
| 3 | "Capital adicional" | 346 | 446 | 1430 |
| 4 | "Excedente de revaluación" | 347 | 447 | 1700 |
| 5 | "Utilidades Reinvertidas - Ley 27394" | 348 | 448 | 1970 |
| 6 | "Reservas" | 349 | 449 | 2240 |
| 7 | "Otras cuentas del patrimonio neto" | 350 | 450 | 2510 |
| 8 | "Resultados acumulados positivo" | 352 | 452 | 2780 |
| 9 | "Resultados acumulados negativo" | 353 | 453 | 3050 |
| 10 | "Utilidad de ejercicio" | 354 | 454 | 3320 |
| 11 | "Pérdida del ejercicio" | 355 | 455 | 3590 |
| 12 | "TOTAL PATRIMONIO" | 356 | 456 | 3860 |
| 13 | "TOTAL PASIVO Y PATRIMONIO" | 358 | 458 | 4130 |
'''

RESULTADOS = '''
| 1 | "Ventas Netas o ingresos por servicios" | 461 | 5480 |
| 2 | "(-) Descuentos, rebajas y bonificaciones concedidas" | 462 | 5750 |
| 3 | "Ventas Netas" | 463 | 6020 |
| 4 | "(-) Costo de Ventas" | 464 | 6290 |
| 5 | "Resultado Bruto                      Utilidad" | 466 | 6560 |
| 6 | "                                     Pérdida" | 467 | 6830 |
| 7 | "(-) Gastos de venta" | 468 | 7100 |
| 8 | "(-) Gastos de administración" | 469 | 7370 |
| 9 | "Resultado de operación               Utilidad" | 470 | 7640 |
| 10 | "                                     Pérdida" | 471 | 7910 |
| 11 | "(-) Gastos financieros" | 472 | 8180 |
| 12 | "(+) Ingresos financieros gravados" | 473 | 8450 |
| 13 | "(+) Otros ingresos gravados" | 475 | 8720 |
| 14 | "(+) Otros ingresos no gravados" | 476 | 8990 |
| 15 | "(+) Enajenación de valores y bienes del activo fijo" | 477 | 9260 |
| 16 | "(-) Costo enajenación de valores y bienes activo fijo" | 478 | 9530 |
| 17 | "(-) Gastos diversos" | 480 | 9800 |
| 18 | "REI del ejercicio                    Positivo" | 481 | 10070 |
| 19 | "                                     Negativo" | 483 | 10340 |
| 20 | "Resultado antes de participaciones   Utilidad" | 484 | 10610 |
| 21 | "                                     Pérdida" | 485 | 10880 |
| 22 | "(-) Distribución legal de la renta" | 486 | 11150 |
| 23 | "Resultado antes del impuesto         Utilidad" | 487 | 11420 |
| 24 | "                                     Pérdida" | 489 | 11690 |
| 25 | "(-) Impuesto a la Renta" | 490 | 11960 |
| 26 | "Resultado del ejercicio              Utilidad" | 492 | 12230 |
| 27 | "                                     Pérdida" | 493 | 12500 |
'''

IMPUESTO = '''
| 1 | "Utilidad antes del impuesto" | 100 | 620 | 570-840 |
| 2 | "Pérdida del ejercicio" | 101 | 890 | 840-1110 |
| 3 | "(+) Adiciones para determinar la renta imponible" | 103 | 1160 | 1110-1380 |
| 4 | "(-) Deducciones para determinar la renta imponible" | 105 | 1430 | 1380-1650 |
| 5 | "Renta neta del ejercicio" | 106 | 1700 | 1650-1920 |
| 6 | "Pérdida del ejercicio" | 107 | 1970 | 1920-2190 |
| 7 | "(-) Pérdida tributaria compensable de ejercicios anteriores" | 108 | 2240 | 2190-2460 |
| 8 | "Inversión en la Amazonía" | 150 | 2510 | 2460-2730 |
| 9 | "Renta Neta Imponible" | 110 | 2780 | 2730-3000 |
| 10 | "Saldo de pérdidas no compensadas" | 111 | 3050 | 3000-3270 |
| 11 | "Impuesto a la Renta" | 113 | 3320 | 3270-3540 |
'''

CREDITOS = '''
| 1 | "Créditos sin devolución" | none | 4130 | 4080-4350 |
| 2 | "(-) Crédito por impuesto a la Renta de fuente extranjera" | 123 | 4400 | 4350-4620 |
| 3 | "(-) Crédito por reinversiones" | 136 | 4670 | 4620-4890 |
| 4 | "(-) Inversión, Reinversión - Ley del Libro" | 134 | 4940 | 4890-5160 |
| 5 | "(-) Otros créditos sin derecho a devolución" | 125 | 5210 | 5160-5430 |
| 6 | "SUBTOTAL (Cas. 113 - (123+136+134+125))" | 504 | 5480 | 5430-5700 |
| 7 | "Créditos con devolución" | none | 5750 | 5700-5970 |
| 8 | "(-) Saldo a favor del ejercicio anterior" | 127 | 6020 | 5970-6240 |
| 9 | "(-) Pagos a cuenta mensuales del ejercicio" | 128 | 6290 | 6240-6510 |
| 10 | "(-) Otros créditos con derecho a devolución" | 129 | 6560 | 6510-6780 |
'''

SALDO = '''
| 1 | text " SALDO POR" | (300, 7370) |
| 2 | frame | (150, 7320)-(1500, 8130) |
| 3 | text " A FAVOR DEL" | (1600, 7370) |
| 4 | text "1.- Devolución" | (3300, 7370) |
| 5 | frame | (3200, 7320)-(4950, 7860) |
| 6 | text "137" | (5000, 7470) |
| 7 | frame | (3200, 7320)-(5350, 7860) |
| 8 | `AlineaNumero`(stored text of box 137, 5) | (5200, 7470) |
| 9 | frame | (6400, 7320)-(8500, 7860) |
| 10 | text "138" | (6050, 7470) |
| 11 | frame | (5350, 7320)-(6000, 7860) |
| 12 | `CeldaMonto` of box 138 | (6500, 7470) |
| 13 | frame | (6000, 7320)-(11000, 7860) |
| 14 | frame | (8500, 7320)-(8900, 7860) |
| 15 | text "REGULARIZAR" | (300, 7640) |
| 16 | text "CONTRIBUYENTE" | (1600, 7640) |
| 17 | text "2.- Aplic. F. P." | (3300, 7640) |
| 18 | text " A FAVOR DEL FISCO" | (1600, 7910) |
| 19 | frame | (1500, 7860)-(6000, 8130) |
| 20 | frame | (1500, 7860)-(6400, 8130) |
| 21 | text "139" | (6050, 7910) |
| 22 | frame | (8500, 7860)-(8900, 8130) |
| 23 | `CeldaMonto` of box 139 | (6500, 7910) |
| 24 | frame | (8900, 7860)-(11000, 8130) |
| 25 | text "161" | (8550, 7910) |
| 26 | `CeldaMonto` of box 161 | (9000, 7910) |
| 27 | frame | (150, 8130)-(6400, 10020) |
| 28 | frame | (150, 8130)-(6000, 10020) |
'''

DEUDA = '''
| 1 | "Total Deuda Tributaria" | 505 | 565 | 8180 | 8130-8400 |
| 2 | "(-) Saldo a favor del exportador" | 141 | none | 8450 | 8400-8670 |
| 3 | "(-) Pagos realizados antes de presentar este form." | 144 | 163 | 8720 | 8670-8940 |
| 4 | "(+) Interés moratorio" | 145 | 164 | 8990 | 8940-9210 |
| 5 | "SALDO DE LA DEUDA TRIBUTARIA" | 146 | 165 | 9260 | 9210-9480 |
| 6 | "IMPORTE A PAGAR" | 180 | 181 | 9530 | 9480-9750 |
'''

ITF = '''
| heading | "5.-  ITF - IMPUESTO A LAS TRANSACCIONES FINANCIERAS" | none | 10340 | 10290-10560 |
| 1 | "Monto total de pagos realizados en el ejercicio gravable" | 155 | 10610 | 10560-10830 |
| 2 | "Monto de pagos realiz. en el ejerc. gravable - utiliz. efect. o Medios de Pago" | 156 | 10880 | 10830-11100 |
| 3 | "Pago efectuados con otros medios de pago" | 157 | 11150 | 11100-11370 |
| 4 | "15% sobre el total de pagos realizados en el ejercicio gravable" | 158 | 11420 | 11370-11640 |
| 5 | "Base Imponible - Alícuota del Ejercicio - Exceso del 15% Total de Pagos" | 159 | 11690 | 11640-11910 |
| 6 | "ITF - Impuesto a Pagar - Base Imponible x  0.10 % x 2" | 160 | 11960 | 11910-12180 |
'''

IDENTIFICACION = '''
| 1 | H | "6.-  IDENTIFICACION" | | | 350 | 300-570 |
| 2 | S | "DATOS GENERALES" | | | 620 | 570-840 |
| 3 | R | "Está acogido a la Ley promoción del sector agrario 27360" | | yes/no of `gsCasilla802` | 890 | 840-1110 |
| 4 | A | "Fecha de Presentación del formulario de acogimiento" | 200 | date of box 200 | 1160 | 1110-1380 |
| 5 | R | "Está exonerado totalmente del Impuesto a la Renta por alguna norma legal" | | yes/no of `gsCasilla803` | 1430 | 1380-1650 |
| 6 | A | "Base Legal de la Exoneración" | 210 | box 210 as stored | 1700 | 1650-1920 |
| 7 | A | "Número de Orden del Formulario" | 220 | box 220 as stored | 1970 | 1920-2190 |
| 8 | R | "Convenio de Estabilidad" | | yes/no of `gsCasilla804` | 2240 | 2190-2460 |
| 9 | A | "Número de Orden del Formulario con el que comunica el convenio" | 224 | box 224 as stored | 2510 | 2460-2730 |
| 10 | R | "Condición de domicilio" | | domicile of `gsCasilla807` | 2780 | 2730-3000 |
| 11 | R | "La presente declaración rectifica o sustituye a otra" | | yes/no of `gsNOrdenR` (box 5) | 3050 | 3000-3270 |
| 12 | R | "ITF por regularizar" | | yes/no of `gsCasilla878` | 3320 | 3270-3540 |
| 13 | R | "Balance de Comprobación" | | yes/no of `gsCasilla821` | 3590 | 3540-3810 |
| 14 | R | "Sistema de arrastre de pérdidas del ejercicio 2003" | | loss carry-forward system of box 879 | 3860 | 3810-4080 |
| 15 | R | "Sistema de arrastre de pérdidas del ejercicio 2004" | | loss carry-forward system of box 880 | 4130 | 4080-4350 |
| 16 | S | "REGIMEN DE LA AMAZONIA" | | | 4400 | 4350-4620 |
| 17 | R | "Acogimiento a la Ley de la Amazonía" | | yes/no or blank of `gsCasilla810` | 4670 | 4620-4890 |
| 18 | R | "Contribuyente Ubicado en la Amazonía" | | yes/no or blank of `gsCasilla809` | 4940 | 4890-5160 |
| 19 | S | "Domicilio Fiscal" | | | 5210 | 5160-5430 |
| 20 | R | "Domicilio Fiscal ubicado en la Amazonía junto con su Administración y Contabilidad" | | yes/no or blank of `gsCasilla860` | 5480 | 5430-5700 |
| 21 | R | "Zona a la que corresponde la ubicación de su domicilio" | | zone of `gsCasilla811` | 5750 | 5700-5970 |
| 22 | A | "Ubicación Geográfica de su Domicilio Fiscal" | 812 | box 812 as stored | 6020 | 5970-6240 |
| 23 | D | "Descripción de Ubicación Geográfica de su Domicilio Fiscal" | | geographic description, width 40 at x 6700 | 6290 | 6240-6510 |
| 24 | S | "Registros Públicos" | | | 6560 | 6510-6780 |
| 25 | A | "Oficina Registral" | 280 | box 280 as stored | 6830 | 6780-7050 |
| 26 | A | "Tomo o Ficha" | 281 | box 281 as stored | 7100 | 7050-7320 |
| 27 | A | "Folio" | 282 | box 282 as stored | 7370 | 7320-7590 |
| 28 | A | "Asiento" | 283 | box 283 as stored | 7640 | 7590-7860 |
| 29 | S | "Activos Fijos" | | | 7910 | 7860-8130 |
| 30 | A | "Monto de Activos Fijos al 31/12/2004 ubicados en la Amazonía" | 223 | box 223 as stored (not through the amount pattern) | 8180 | 8130-8400 |
| 31 | H | "7.-  INFORMACION COMPLEMENTARIA" | | | 8450 | 8400-8670 |
| 32 | S | "INFORMACION GENERAL" | | | 8720 | 8670-8940 |
| 33 | S | "Datos del Contador" | | | 8990 | 8940-9210 |
| 34 | N | "Apellidos" | | `gsCasilla815` as stored | 9260 | 9210-9480 |
| 35 | N | "Nombres" | | `gsCasilla814` as stored | 9530 | 9480-9750 |
| 36 | A | "Código de zona de la colegiatura o registro" | 209 | box 209 with the pattern "0#" | 9800 | 9750-10020 |
| 37 | A | "RUC" | 208 | box 208 as stored | 10070 | 10020-10290 |
| 38 | A | "C. P. C.  Nro." | 211 | box 211 as stored | 10340 | 10290-10560 |
| 39 | A | "C. M. A.  Nro." | 212 | box 212 as stored | 10610 | 10560-10830 |
| 40 | S | "Datos del Representante Legal" | | | 10880 | 10830-11100 |
| 41 | A | "Tipo de Documento" | 225 | box 225 as stored (the document-type code, not its name) | 11150 | 11100-11370 |
| 42 | A | "Número de Documento" | 226 | box 226 as stored | 11420 | 11370-11640 |
| 43 | N | "Apellidos" | | box 817 as stored | 11690 | 11640-11910 |
| 44 | N | "Nombres" | | box 818 as stored | 11960 | 11910-12180 |
| 45 | S | "Inversión en la Amazonía" | | (frame two rows high) | 12230 | 12180-12720 |
| 46 | I | "RUC" and "MONTO" (column captions) | | (investment block) | 12500 | 12450-12720 |
| 47 | I | "TOTAL INVERSION" | 230 | `CeldaMonto` of box 230 | 12770 | 12720-12990 |
| 48 | I | "RUC principales beneficiarios y Monto invertido" | 231, 234 | box 231 as stored; `CeldaMonto` of box 234 | 13040 | 12990-13260 |
| 49 | I | "RUC principales beneficiarios y Monto invertido" | 232, 235 | box 232 as stored; `CeldaMonto` of box 235 | 13310 | 13260-13530 |
| 50 | S | "Ingresos Anuales Atribuidos" | | | 13580 | 13530-13800 |
| 51 | A | "Total de ingresos anuales" | 215 | box 215 as stored (not through the amount pattern) | 13850 | 13800-14070 |
'''


def filas(tabla):
    """The table's rows as lists of cells, blanks around each cell removed."""
    out = []
    for linea in tabla.strip().splitlines():
        celdas = [c.strip() for c in linea.strip().strip("|").split("|")]
        out.append(celdas)
    return out


def comillas(celda):
    """The text between the first and the last double quote of a cell."""
    return celda[celda.index('"') + 1:celda.rindex('"')]


def numeros(celda):
    return [int(n) for n in re.findall(r"\d+", celda)]


class Hoja:
    def __init__(self, hoja, lineas):
        self.hoja = hoja
        self.lineas = lineas

    def texto(self, x, y, texto, negrita=False, tamano=8):
        self.lineas.append("pPos|%d|%d|%s|%s|%d|%d|" % (x, y, texto, "True" if negrita else "False", tamano, self.hoja))

    def cuadro(self, x1, y1, x2, y2):
        self.lineas.append("pCuadro|%d|%d|%d|%d|%d|" % (x1, y1, x2, y2, self.hoja))

    def nueva(self):
        self.lineas.append("pNuevaHoja")


def derecha(texto, ancho):
    """Right-aligned by blanks, never cut."""
    return texto.rjust(ancho)


def monto(valor):
    """Digits grouped by three, a negative amount in parentheses and one
    position wider; an empty box is a blank cell."""
    if valor == "":
        return derecha("", 16)
    n = int(valor)
    texto = "{:,}".format(abs(n))
    if n < 0:
        return derecha("(" + texto + ")", 17)
    return derecha(texto, 16)


def casilla(n):
    return "%03d" % n


# ---- sheet 0 -------------------------------------------------------------------------------

def cabecera_doble(h, titulo, y):
    c = y - 50
    h.texto(2600, y, titulo)
    h.cuadro(150, c, 6000, c + 540)
    h.texto(6400, y, "Valor Histórico")
    h.cuadro(6000, c, 8500, c + 540)
    h.texto(9000, y, "Valor Ajustado")
    h.cuadro(8500, c, 11000, c + 540)
    h.texto(6250, y + 270, "Al 31 Dic. de 2004")
    h.texto(8750, y + 270, "Al 31 Dic. de 2004")


def fila_doble(h, y, etiqueta, b1, v1, b2, v2):
    c = y - 50
    h.texto(300, y, etiqueta)
    h.cuadro(150, c, 6000, c + 270)
    h.texto(6050, y, casilla(b1))
    h.cuadro(6000, c, 6400, c + 270)
    h.texto(6500, y, v1)
    h.cuadro(6400, c, 8500, c + 270)
    h.texto(8550, y, casilla(b2))
    h.cuadro(8500, c, 8900, c + 270)
    h.texto(9000, y, v2)
    h.cuadro(8900, c, 11000, c + 270)


def hoja0(h, d):
    for celdas in filas(TITULO):
        _, tipo, posicion, contenido, negrita, tamano = celdas
        p = numeros(posicion)
        if tipo == "frame":
            h.cuadro(*p)
            continue
        if contenido.startswith("`gsRuc`"):
            texto = d["@ruc"]
        elif contenido.startswith("`gsRazonSocial`"):
            texto = d["@razon"]
        elif contenido.startswith("`gsTelefono`"):
            texto = d["box"].get(28, "")
        else:
            texto = comillas(contenido)
        h.texto(p[0], p[1], texto, negrita == "yes", int(tamano))
    if d["enviada"]:
        h.texto(300, 2000, "Nro. Control:")
        h.cuadro(150, 1950, 2800, 2220)
        h.texto(1600, 2000, derecha(d["@control"], 10))
        h.texto(8700, 2000, "Nro. Orden:")
        h.texto(9800, 2000, derecha(d["@norden"], 10))
        h.cuadro(8500, 1950, 11000, 2220)
    h.texto(300, 2540, "1.-  ESTADOS FINANCIEROS", True, 9)
    h.cuadro(150, 2490, 11000, 2760)
    h.texto(300, 2810, "I.-Balance General Ajustado ")
    h.cuadro(150, 2760, 11000, 3030)
    cabecera_doble(h, "ACTIVO", 3080)
    for y, etiqueta, b1, b2 in filas(ACTIVO):
        b1, b2 = int(b1), int(b2)
        fila_doble(h, int(y), comillas(etiqueta), b1, monto(d["box"].get(b1, "")), b2, monto(d["box"].get(b2, "")))
    cabecera_doble(h, "PASIVO", 9830)
    for y, etiqueta, b1, b2 in filas(PASIVO):
        b1, b2 = int(b1), int(b2)
        fila_doble(h, int(y), comillas(etiqueta), b1, monto(d["box"].get(b1, "")), b2, monto(d["box"].get(b2, "")))


# ---- sheet 1 -------------------------------------------------------------------------------

def hoja1(h, d):
    h.nueva()
    cabecera_doble(h, "PATRIMONIO", 350)
    for _, etiqueta, b1, b2, y in filas(PATRIMONIO):
        b1, b2 = int(b1), int(b2)
        fila_doble(h, int(y), comillas(etiqueta), b1, monto(d["box"].get(b1, "")), b2, monto(d["box"].get(b2, "")))
    h.texto(300, 4670, "II.-Estado de Pérdidas y Ganancias-Valores Históricos")
    h.cuadro(150, 4620, 8500, 4890)
    h.texto(6900, 4940, "Importe")
    h.cuadro(150, 4890, 6000, 5430)
    h.cuadro(6000, 4890, 8500, 5430)
    h.texto(6250, 5210, "Al 31 Dic. de 2004")
    for _, etiqueta, b, y in filas(RESULTADOS):
        etiqueta, b, y = comillas(etiqueta), int(b), int(y)
        if "  " in etiqueta:  # a pair's line: the word from the 38th character
            assert etiqueta[37:] in ("Utilidad", "Pérdida", "Positivo", "Negativo") and etiqueta[36] == " ", etiqueta
        c = y - 50
        h.texto(300, y, etiqueta)
        h.cuadro(150, c, 6000, c + 270)
        h.texto(6050, y, casilla(b))
        h.cuadro(6000, c, 6400, c + 270)
        h.texto(6500, y, monto(d["box"].get(b, "")))
        h.cuadro(6400, c, 8500, c + 270)


# ---- sheet 2 -------------------------------------------------------------------------------

def fila_ancha(h, y, etiqueta, b, valor, c=None):
    c = y - 50 if c is None else c
    h.texto(300, y, etiqueta)
    h.cuadro(150, c, 11000, c + 270)
    if b is None:
        return
    h.texto(8550, y, casilla(b))
    h.cuadro(8500, c, 8900, c + 270)
    h.texto(9000, y, valor)
    h.cuadro(8900, c, 11000, c + 270)


def seccion(h, y, texto):
    h.texto(300, y, texto, True, 9)
    h.cuadro(150, y - 50, 11000, y + 220)


def hoja2(h, d):
    caja = d["caja"]
    h.nueva()
    seccion(h, 350, "2.-  DETERMINACION DEL IMPUESTO A LA RENTA")
    for _, etiqueta, b, y, marcos in filas(IMPUESTO):
        assert numeros(marcos)[0] == int(y) - 50
        fila_ancha(h, int(y), comillas(etiqueta), int(b), monto(d["box"].get(int(b), "")))
    seccion(h, 3860, "3.-  DETERMINACION DE LA DEUDA TRIBUTARIA-CREDITOS CONTRA EL IMPUESTO A LA RENTA")
    for _, etiqueta, b, y, marcos in filas(CREDITOS):
        caja_b = None if b == "none" else int(b)
        fila_ancha(h, int(y), comillas(etiqueta), caja_b, monto(d["box"].get(caja_b, "")) if caja_b else None)
    seccion(h, 7100, "4.- DEUDA TRIBUTARIA" + " " * 40 + "Imp. Renta 3ra." + " " * 15 + "ITF")
    for _, que, posicion in filas(SALDO):
        p = numeros(posicion)
        if que == "frame":
            h.cuadro(*p)
        elif que.startswith("text"):
            h.texto(p[0], p[1], comillas(que))
        elif "box 137" in que:
            h.texto(p[0], p[1], derecha(d["box"].get(137, ""), 5))
        else:
            b = numeros(que)[0]
            h.texto(p[0], p[1], monto(d["box"].get(b, "")))
    for _, etiqueta, renta, itf, y, marcos in filas(DEUDA):
        y, renta = int(y), int(renta)
        c = y - 50
        importe = comillas(etiqueta) == "IMPORTE A PAGAR"
        h.texto(3300 if importe else 300, y, comillas(etiqueta), importe)
        h.cuadro(150, c, 11000, c + 270)
        h.texto(6050, y, casilla(renta))
        h.cuadro(8500, c, 8900, c + 270)
        h.texto(6500, y, monto(d["box"].get(renta, "")))
        h.cuadro(8900, c, 11000, c + 270)
        if itf != "none":
            h.texto(8550, y, casilla(int(itf)))
            h.texto(9000, y, monto(d["box"].get(int(itf), "")))
    h.texto(300, 9800, "Forma de Pago")
    h.cuadro(150, 9750, 6000, 10020)
    h.cuadro(6000, 9750, 6400, 10020)
    h.texto(6500, 9800, "EFECTIVO")
    h.cuadro(6400, 9750, 8500, 10020)
    h.cuadro(8500, 9750, 8900, 10020)
    h.texto(9000, 9800, "CHEQUE")
    h.cuadro(8900, 9750, 11000, 10020)
    if caja:
        h.texto(6050, 9800, " X ")
        baja = 0
    else:
        h.texto(8550, 9800, " X ")
        h.texto(300, 10070, "Número de Cheque")
        h.cuadro(150, 10020, 6000, 10290)
        h.texto(8550, 10070, "012")
        h.cuadro(8500, 10020, 8900, 10290)
        h.texto(9000, 10070, derecha(d["@cheque"], 16))
        h.cuadro(8900, 10020, 11000, 10290)
        h.texto(300, 10340, "Banco")
        h.cuadro(150, 10290, 6000, 10560)
        h.texto(6050, 10340, "015")
        h.cuadro(6000, 10290, 6400, 10560)
        h.texto(6500, 10340, derecha(d["@banco"], 16))
        h.cuadro(6400, 10290, 8500, 10560)
        h.texto(9000, 10340, derecha(BANCOS.get(d["@banco"], ""), 16))
        h.cuadro(8500, 10290, 11000, 10560)
        baja = 540
    for fila, etiqueta, b, y, marcos in filas(ITF):
        y = int(y) + baja
        if fila == "heading":
            seccion(h, y, comillas(etiqueta))
        else:
            fila_ancha(h, y, comillas(etiqueta), int(b), monto(d["box"].get(int(b), "")))


# ---- sheet 3 -------------------------------------------------------------------------------

def si_no(v):
    return "SI" if v == "1" else "NO"


def respuesta(valor, v):
    """The answer's words, None when nothing is written."""
    if valor.startswith("yes/no or blank"):
        return " " if v == "" else si_no(v)
    if valor.startswith("yes/no"):
        return si_no(v)
    if valor.startswith("domicile"):
        return "DOMICILIADO" if v == "1" else "NO DOMICILIADO"
    if valor.startswith("zone"):
        return " " if v == "" else ("ZONA 1" if v == "0" else "ZONA 2")
    if valor.startswith("loss"):
        return None if v.strip() == "" else ("B" if v == "1" else "A")
    raise ValueError(valor)


def fecha(v):
    return "" if v == "" else "%s/%s/%s" % (v[6:8], v[4:6], v[0:4])


def zona_colegio(v):
    return "" if v == "" else "%02d" % int(v)


def ubicacion(v):
    if v.strip() == "":
        return ""
    dep, prov, dist = UBICACIONES.get(v.strip(), ("", "", ""))
    return (dep.strip() + " - " + prov[:25].strip() + " - " + dist.strip())[:40]


def hoja3(h, d):
    box = d["box"]
    h.nueva()
    for celdas in filas(IDENTIFICACION):
        linea, tipo, etiqueta, cajas, valor, y, marcos = celdas
        linea, y = int(linea), int(y)
        c0, c1 = numeros(marcos)
        assert c0 == y - 50
        if tipo == "H":
            seccion(h, y, comillas(etiqueta))
        elif tipo == "S":
            h.texto(300, y, comillas(etiqueta), linea != 33)
            h.cuadro(150, c0, 11000, c1)
        elif tipo in ("R", "N"):
            if tipo == "N":
                fuente = int(re.search(r"(\d{3})", valor).group(1))
                texto = box.get(fuente, "")
            else:
                fuente = 5 if "box 5" in valor else int(re.search(r"(\d{3})", valor).group(1))
                texto = respuesta(valor, box.get(fuente, ""))
            h.texto(300, y, comillas(etiqueta))
            h.cuadro(150, c0, 11000, c1)
            if texto is not None:
                h.texto(8950 if tipo == "N" else 9000, y, derecha(texto, 16))
            h.cuadro(8900, c0, 11000, c1)
        elif tipo == "A":
            b = int(cajas)
            v = box.get(b, "")
            if valor.startswith("date"):
                v = fecha(v)
            elif "0#" in valor:
                v = zona_colegio(v)
            fila_ancha(h, y, comillas(etiqueta), b, derecha(v, 16))
        elif tipo == "D":
            h.texto(300, y, comillas(etiqueta))
            h.cuadro(150, c0, 11000, c1)
            h.texto(6700, y, derecha(ubicacion(box.get(812, "")), 40))
        elif tipo == "I":
            if linea == 46:
                h.texto(7000, y, "RUC")
                h.cuadro(6000, c0, 8500, c1)
                h.texto(9500, y, "MONTO")
                h.cuadro(8500, c0, 11000, c1)
            elif linea == 47:
                h.texto(300, y, comillas(etiqueta))
                h.cuadro(150, c0, 6000, c1)
                h.texto(8550, y, "230")
                h.cuadro(8500, c0, 8900, c1)
                h.texto(9000, y, monto(box.get(230, "")))
                h.cuadro(8900, c0, 11000, c1)
            else:
                ruc, importe = numeros(cajas)
                fila_doble(h, y, comillas(etiqueta), ruc, derecha(box.get(ruc, ""), 16), importe,
                           monto(box.get(importe, "")))
        else:
            raise ValueError(tipo)


def lee_declaracion():
    d = {"box": {}}
    with open(os.path.join(AQUI, "datos", "declaracion_llena.txt"), encoding="utf-8") as f:
        for linea in f:
            linea = linea.rstrip("\n")
            if not linea or linea.startswith("#"):
                continue
            clave, valor = linea.split("|", 1)
            if clave.startswith("@"):
                d[clave] = valor
            else:
                d["box"][int(clave)] = valor
    return d


def escribe(nombre, d):
    lineas = []
    hoja0(Hoja(0, lineas), d)
    hoja1(Hoja(1, lineas), d)
    hoja2(Hoja(2, lineas), d)
    hoja3(Hoja(3, lineas), d)
    with open(os.path.join(AQUI, "datos", nombre), "wb") as f:
        f.write("".join(l + "\r\n" for l in lineas).encode("cp1252"))


def main():
    llena = lee_declaracion()
    escribe("hojas_guardada.txt", dict(llena, enviada=False, caja=True))
    escribe("hojas_enviada.txt", dict(llena, enviada=True, caja=False))
    vacia = {"box": {}, "@ruc": llena["@ruc"], "@razon": llena["@razon"], "enviada": False, "caja": True}
    escribe("hojas_vacia.txt", vacia)


if __name__ == "__main__":
    main()
