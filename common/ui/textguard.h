#pragma once

#include <QObject>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Keeps a text box to what the file it goes into can hold. A typed or pasted
// character that the box's rule refuses (by default: one Windows-1252 cannot
// hold) becomes its nearest letter, or is left out when it has none; a
// tooltip at the box says which, and a change of which nothing is left
// beeps. In a multi-line box a line separator (Shift+Enter, pasted text) becomes
// the box's ordinary line end, so that what is shown is what is saved and
// printed.
class TextGuard : public QObject
{
    Q_OBJECT
public:
    // Whether the file the box goes into can hold a character.
    using Zeichenregel = bool (*)(QChar);
    static bool windows1252(QChar ch);

    // maxLength > 0 stops typing and pasting past that many characters, a line
    // end counting two as in the file (CR LF); text already there stays, even
    // when longer, so that one Backspace removes one character.
    static TextGuard *attach(QPlainTextEdit *box, int maxLength = 0, Zeichenregel regel = &windows1252);
    static void attach(QLineEdit *box);

    // Puts text into a guarded box as the program does: no limit applies.
    static void setText(QPlainTextEdit *box, const QString &text);

signals:
    // Nothing of a change could be kept (a key with no letter for it).
    void abgewiesen();

private:
    TextGuard(QPlainTextEdit *box, int maxLength, Zeichenregel regel);
    void changed();
    void anpassen(const QString &text);
    int length(const QString &text) const;

    QPlainTextEdit *m_box;
    int m_maxLength;
    Zeichenregel m_regel;
    QString m_accepted;
    bool m_busy = false;
};
