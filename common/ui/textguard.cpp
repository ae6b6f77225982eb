/*
 * Keeps a QPlainTextEdit within a character rule and a length limit by editing its document in
 * place from the textChanged handler, with m_busy stopping those edits from re-entering it.
 * m_accepted holds the last text that passed; it is the baseline for the length limit and shows
 * when nothing of a change survived. setText bypasses the checks and resets that baseline.
 * QLineEdit boxes instead get a validator that refuses any edit holding a character outside
 * Windows-1252.
 */
#include "textguard.h"

#include "cp1252.h"
#include "ersatzzeichen.h"

#include <QApplication>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QToolTip>
#include <QValidator>

namespace {

// The text as it stands: toPlainText() would turn no-break spaces into
// blanks and line separators into line ends, and hide both from the checks.
QString rohText(const QPlainTextEdit *box)
{
    // Each block boundary is one U+2029 in the raw text, so indices into this string match
    // document positions.
    return box->document()->toRawText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

bool ganzHaltbar(const QString &text, TextGuard::Zeichenregel regel)
{
    for (const QChar c : text) {
        if (!regel(c))
            return false;
    }
    return true;
}

class Cp1252Validator : public QValidator
{
public:
    using QValidator::QValidator;
    State validate(QString &input, int &) const override
    {
        return ganzHaltbar(input, &TextGuard::windows1252) ? Acceptable : Invalid;
    }
};

} // namespace

bool TextGuard::windows1252(QChar ch)
{
    return cp1252::fromUnicode(ch) >= 0;
}

TextGuard::TextGuard(QPlainTextEdit *box, int maxLength, Zeichenregel regel)
    : QObject(box), m_box(box), m_maxLength(maxLength), m_regel(regel), m_accepted(rohText(box))
{
    // Connected first, so that the box's other listeners see only accepted text.
    connect(box, &QPlainTextEdit::textChanged, this, &TextGuard::changed);
}

TextGuard *TextGuard::attach(QPlainTextEdit *box, int maxLength, Zeichenregel regel)
{
    return new TextGuard(box, maxLength, regel);
}

void TextGuard::attach(QLineEdit *box)
{
    box->setValidator(new Cp1252Validator(box));
}

void TextGuard::setText(QPlainTextEdit *box, const QString &text)
{
    // Only a guard parented directly to the box counts; m_busy makes changed() ignore the
    // textChanged that setPlainText sends.
    TextGuard *guard = box->findChild<TextGuard *>(QString(), Qt::FindDirectChildrenOnly);
    if (guard)
        guard->m_busy = true;
    box->setPlainText(text);
    if (guard) {
        guard->m_busy = false;
        guard->m_accepted = rohText(box);
    }
}

// Replaces or removes in place what the rule refuses, so that the cursor and
// the undo history follow, and says so at the box.
void TextGuard::anpassen(const QString &text)
{
    const Angepasst angepasst = ::anpassen(text, m_regel);
    QTextCursor cursor = m_box->textCursor();
    // Walks backwards so that a replacement or removal, which may change the length, leaves
    // earlier indices valid; a low surrogate after a high one is handled with it as one character.
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (m_regel(text.at(i)))
            continue;
        qsizetype start = i;
        if (text.at(i).isLowSurrogate() && i > 0 && text.at(i - 1).isHighSurrogate())
            --start;
        const char32_t c = start < i ? QChar::surrogateToUcs4(text.at(start), text.at(i)) : text.at(i).unicode();
        QTextCursor stelle(m_box->document());
        stelle.setPosition(int(start));
        stelle.setPosition(int(i + 1), QTextCursor::KeepAnchor);
        const std::optional<QChar> ersatz = naechsterBuchstabe(c, m_regel);
        stelle.insertText(ersatz ? QString(*ersatz) : QString());
        i = start;
    }
    // Back to the accepted text means all the change brought was refused.
    if (rohText(m_box) == m_accepted) {
        emit abgewiesen();
        QApplication::beep();
    }
    const QRect stelle = m_box->cursorRect();
    QToolTip::showText(m_box->viewport()->mapToGlobal(stelle.bottomLeft()), hinweisText(angepasst), m_box);
}

int TextGuard::length(const QString &text) const
{
    // A line end counts twice, as CR LF in the file: "ab\ncd" gives 6.
    return int(text.size() + text.count(QLatin1Char('\n')));
}

void TextGuard::changed()
{
    if (m_busy)
        return;
    m_busy = true;
    QString text = rohText(m_box);
    for (int i = int(text.size()) - 1; i >= 0; --i) {
        if (text.at(i) != QChar::LineSeparator)
            continue;
        QTextCursor cursor(m_box->document());
        cursor.setPosition(i);
        cursor.setPosition(i + 1, QTextCursor::KeepAnchor);
        cursor.insertText(QStringLiteral("\n"));
    }
    text = rohText(m_box);
    if (!ganzHaltbar(text, m_regel)) {
        anpassen(text);
    }
    if (m_maxLength > 0 && length(text) > std::max(m_maxLength, length(m_accepted))) {
        // What went in past the limit goes again, from just before the cursor.
        const int grenze = std::max(m_maxLength, length(m_accepted));
        QTextCursor cursor = m_box->textCursor();
        // Example: limit 10, 9 characters accepted, 5 pasted at the end: 14 exceeds 10, so the 4
        // characters before the cursor go.
        while (length(rohText(m_box)) > grenze && cursor.position() > 0)
            cursor.deletePreviousChar();
        m_box->setTextCursor(cursor);
    }
    m_accepted = rohText(m_box);
    m_busy = false;
}
