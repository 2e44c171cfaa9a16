/*
 * Shows the declarant's document, name, period and form in four labels: two on the left and two
 * permanent ones on the right. Every setter stores its string and calls refresh, which rebuilds
 * all four labels from the stored values. The semana value is stored and read back but never
 * displayed.
 */
#include "platform/components/KRVStatBar.h"

#include <QLabel>

namespace {
// An empty value hides its field.
void showField(QLabel *label, const QString &caption, const QString &value)
{
    label->setText(caption + value);
    // The caption is never shown alone: an empty period hides the label rather than showing
    // "Periodo: ".
    label->setHidden(value.isEmpty());
}
} // namespace

KRVStatBar::KRVStatBar(QWidget *parent)
    : QStatusBar(parent), m_doc(new QLabel(this)), m_nombre(new QLabel(this)),
      m_periodoLabel(new QLabel(this)), m_formularioLabel(new QLabel(this))
{
    setSizeGripEnabled(false);
    m_doc->setObjectName(QStringLiteral("numdoc"));
    m_nombre->setObjectName(QStringLiteral("razonsocial"));
    m_periodoLabel->setObjectName(QStringLiteral("periodo_ejercicio"));
    m_formularioLabel->setObjectName(QStringLiteral("formulario"));
    addWidget(m_doc);
    // The name takes the stretch, so it absorbs the spare width between the document and the
    // right-hand labels.
    addWidget(m_nombre, 1);
    addPermanentWidget(m_periodoLabel);
    addPermanentWidget(m_formularioLabel);
    // All values start empty, so this first refresh leaves all four labels hidden.
    refresh();
}

void KRVStatBar::setEsruc(const QString &value) { m_esruc = value; refresh(); }
void KRVStatBar::setRazonsocial(const QString &value) { m_razonsocial = value; refresh(); }
void KRVStatBar::setFormulario(const QString &value) { m_formulario = value; refresh(); }
void KRVStatBar::setNumdoc(const QString &value) { m_numdoc = value; refresh(); }
void KRVStatBar::setPeriodo_ejercicio(const QString &value) { m_periodo = value; refresh(); }
void KRVStatBar::setSemana(const QString &value) { m_semana = value; refresh(); }

void KRVStatBar::refresh()
{
    // Any esruc other than "1", including an empty one, labels the number as a Documento.
    showField(m_doc, m_esruc == QLatin1String("1") ? QStringLiteral("RUC: ") : QStringLiteral("Documento: "), m_numdoc);
    showField(m_nombre, QString(), m_razonsocial);
    showField(m_periodoLabel, QStringLiteral("Periodo: "), m_periodo);
    showField(m_formularioLabel, QStringLiteral("Formulario: "), m_formulario);
}
