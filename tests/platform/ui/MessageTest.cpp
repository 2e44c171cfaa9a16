#include "platform/ui/Message.h"
#include "platform/ui/Modal.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace ui;

class MessageSeam : public ::testing::Test {
protected:
    void TearDown() override
    {
        setResponder({});
        setModalInterceptor({});
    }
};

TEST_F(MessageSeam, ResponderRecordsEachMessageAndAnswersIt)
{
    QList<MessageRecord> seen;
    setResponder([&](const MessageRecord &m) {
        seen.append(m);
        return seen.size() == 1 ? vbNo : vbOK;
    });
    EXPECT_EQ(MsgBox(QStringLiteral("¿Grabar?"), vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("Salir")), vbNo);
    EXPECT_EQ(MsgBox(QStringLiteral(" 3051- Base esta bloqueda"), vbOKOnly, QStringLiteral("Error de Conección")), vbOK);
    ASSERT_EQ(seen.size(), 2);
    EXPECT_EQ(seen[0].text, QStringLiteral("¿Grabar?"));
    EXPECT_EQ(seen[0].style, 4 + 32 + 256);
    EXPECT_EQ(seen[0].title, QStringLiteral("Salir"));
    EXPECT_EQ(seen[1].text, QStringLiteral(" 3051- Base esta bloqueda"));
    EXPECT_EQ(seen[1].style, 0);
}

// The real box: Spanish buttons in the original's order, its icon and default button,
// and the answer of the button pressed.
TEST_F(MessageSeam, RealBoxFollowsTheStyleNumber)
{
    struct Case {
        int style;
        QStringList buttons;
        QMessageBox::Icon icon;
        QString defaultButton, pressed;
        int answer;
    } const cases[] = {
        {0, {"Aceptar"}, QMessageBox::NoIcon, "Aceptar", "Aceptar", vbOK},
        {16, {"Aceptar"}, QMessageBox::Critical, "Aceptar", "Aceptar", vbOK},
        {64, {"Aceptar"}, QMessageBox::Information, "Aceptar", "Aceptar", vbOK},
        {4 + 32, {"Sí", "No"}, QMessageBox::Question, "Sí", "No", vbNo},
        {4 + 32 + 256, {"Sí", "No"}, QMessageBox::Question, "No", "Sí", vbYes},
        {3 + 48, {"Sí", "No", "Cancelar"}, QMessageBox::Warning, "Sí", "Cancelar", vbCancel},
        {1 + 48 + 256, {"Aceptar", "Cancelar"}, QMessageBox::Warning, "Cancelar", "Aceptar", vbOK},
    };
    for (const Case &c : cases) {
        QStringList shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString defaultText, title, text;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            for (QAbstractButton *b : box->buttons())
                shown.append(b->text());
            icon = box->icon();
            title = box->windowTitle();
            text = box->text();
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            for (QAbstractButton *b : box->buttons())
                if (b->text() == c.pressed)
                    b->click();
        });
        const int answer = MsgBox(QStringLiteral("Texto"), c.style, QStringLiteral("Título"));
        EXPECT_EQ(answer, c.answer) << c.style;
        shown.sort();
        QStringList expected = c.buttons;
        expected.sort();
        EXPECT_EQ(shown, expected) << c.style;
        EXPECT_EQ(icon, c.icon) << c.style;
        EXPECT_EQ(defaultText, c.defaultButton) << c.style;
        EXPECT_EQ(title, QStringLiteral("Título"));
        EXPECT_EQ(text, QStringLiteral("Texto"));
    }
}

// Esc and the close box answer only where the box has a way out: Cancel, or OK alone. A Yes/No
// question stays open until a button is chosen (Esc must not answer No and lose the changes).
TEST_F(MessageSeam, EscAndCloseBoxAnswerOnlyWhereThereIsAWayOut)
{
    struct Case {
        int style;
        bool byCloseBox;
        int answer; // 0: the box stays open
    } const cases[] = {
        {vbYesNo + vbQuestion, false, 0},
        {vbYesNo + vbQuestion, true, 0},
        {vbYesNo + vbQuestion + vbDefaultButton2, false, 0},
        {vbAbortRetryIgnore, false, 0},
        {vbAbortRetryIgnore, true, 0},
        {vbYesNoCancel + vbQuestion, false, vbCancel},
        {vbYesNoCancel + vbQuestion, true, vbCancel},
        {vbOKCancel, false, vbCancel},
        {vbOKOnly + vbInformation, false, vbOK},
        {vbOKOnly + vbInformation, true, vbOK},
    };
    for (const Case &c : cases) {
        bool stayedOpen = false;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            if (c.byCloseBox)
                box->close(); // what the window manager's close box asks
            else
                QTest::keyClick(box, Qt::Key_Escape);
            QApplication::processEvents();
            stayedOpen = box->isVisible();
            if (stayedOpen) // the user then chooses: the first button
                box->buttons().first()->click();
        });
        const int answer = MsgBox(QStringLiteral("¿Grabar?"), c.style, QStringLiteral("Salir"));
        EXPECT_EQ(stayedOpen, c.answer == 0) << c.style << " " << c.byCloseBox;
        if (c.answer) {
            EXPECT_EQ(answer, c.answer) << c.style << " " << c.byCloseBox;
        } else {
            EXPECT_NE(answer, vbNo) << c.style << " " << c.byCloseBox;
        }
    }
}

// A box ended from outside, no button pressed: by code (done, reject, hide) or by the program
// ending (QCoreApplication::exit, as FinPrograma does, ends every loop). It answers its way out
// where there is one, else its default button: Sí on the save question, never a No that throws
// the typed changes away.
TEST_F(MessageSeam, BoxEndedFromOutsideAnswersItsWayOutOrItsDefault)
{
    enum Way { Done, Reject, Hide, ProgramEnds };
    const char *const wayName[] = {"done", "reject", "hide", "exit"};
    struct Case {
        int style;
        int answer;
    } const cases[] = {
        {vbYesNo + vbQuestion, vbYes},
        {vbYesNo + vbQuestion + vbDefaultButton2, vbNo},
        {vbAbortRetryIgnore + vbDefaultButton2, vbRetry},
        {vbYesNoCancel + vbQuestion, vbCancel},
        {vbYesNoCancel + vbQuestion + vbDefaultButton2, vbCancel},
        {vbOKOnly + vbInformation, vbOK},
    };
    for (Way way : {Done, Reject, Hide, ProgramEnds}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << wayName[way] << " style " << c.style);
            bool reached = false;
            QTimer::singleShot(0, [&] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                ASSERT_NE(box, nullptr);
                reached = true;
                switch (way) {
                case Done: box->done(0); break;
                case Reject: box->reject(); break;
                case Hide: box->hide(); break;
                case ProgramEnds: QCoreApplication::exit(0); break;
                }
            });
            const int answer = MsgBox(QStringLiteral("¿Grabar?"), c.style, QStringLiteral("Salir"));
            if (way == ProgramEnds) {
                // exit() leaves every later loop to end at once until the application's own
                // loop has run: run it for a moment so that the next box waits again.
                QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
                QApplication::exec();
            }
            EXPECT_TRUE(reached);
            EXPECT_EQ(answer, c.answer);
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        }
    }
}

TEST_F(MessageSeam, ModalInterceptorGetsTheDialogInsteadOfItsLoop)
{
    QDialog dialog;
    QDialog *seen = nullptr;
    setModalInterceptor([&](QDialog *d) {
        seen = d;
        return 7;
    });
    EXPECT_EQ(showModal(&dialog), 7);
    EXPECT_EQ(seen, &dialog);

    setModalInterceptor({});
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(dialog.isVisible());
        dialog.done(5);
    });
    EXPECT_EQ(showModal(&dialog), 5);
}

} // namespace
