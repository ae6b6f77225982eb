/*
 * Adapts text to a character set given as the predicate haltbar. Characters it accepts are kept.
 * Others are replaced by the nearest accepted letter, found through the table of stroked letters
 * or through Unicode decompositions down to a base. When none is found, the character is left out.
 * anpassen records each distinct replaced or dropped character once. hinweisText turns these
 * records into the German note for the user, naming characters that cannot be printed by their
 * code point.
 */
#include "ersatzzeichen.h"

#include <array>
#include <utility>

namespace {

// Letters with a stroke or without their dot: Unicode gives them no
// decomposition, yet every reader sees the plain letter in them.
constexpr std::array<std::pair<char32_t, char16_t>, 9> kOhneZerlegung = {{
    {0x0141, u'L'},
    {0x0142, u'l'},
    {0x0110, u'D'},
    {0x0111, u'd'},
    {0x0126, u'H'},
    {0x0127, u'h'},
    {0x0131, u'i'},
    {0x0166, u'T'},
    {0x0167, u't'},
}};

bool istZeichen(char32_t c)
{
    // The three mark categories are what a decomposition adds to its base; every other category
    // counts as a character.
    const QChar::Category category = QChar::category(c);
    return category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining
        && category != QChar::Mark_Enclosing;
}

// The one base character of a decomposition that adds only marks to it, or
// 0 when it has none or stands for more than one character.
char32_t basis(char32_t c)
{
    const QList<uint> teile = QChar::decomposition(c).toUcs4();
    if (teile.isEmpty() || !istZeichen(teile.constFirst()))
        return 0;
    // A decomposition holding a second non-mark part gives 0, so it is never cut down to its first
    // character.
    for (qsizetype i = 1; i < teile.size(); ++i) {
        if (istZeichen(teile.at(i)))
            return 0;
    }
    return teile.constFirst();
}

QString zeigbar(const QString &zeichen)
{
    // value(0) gives 0 for an empty text. A code point that is not printable, or is a space, is
    // shown in hex, padded to four digits: 0x1F becomes "U+001F".
    const char32_t c = zeichen.toUcs4().value(0);
    if (QChar::isPrint(c) && c != U' ')
        return zeichen;
    return QStringLiteral("U+") + QStringLiteral("%1").arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

std::optional<QChar> naechsterBuchstabe(char32_t codePoint, Haltbar haltbar)
{
    char32_t c = codePoint;
    // A decomposition may lead to another that still needs one more step.
    for (int schritt = 0; schritt < 4 && c != 0; ++schritt) {
        if (!QChar::requiresSurrogates(c) && haltbar(QChar(char16_t(c))))
            return QChar(char16_t(c));
        char32_t weiter = 0;
        // The table comes before decomposition because these letters have no decomposition.
        for (const auto &[zeichen, buchstabe] : kOhneZerlegung) {
            if (zeichen == c)
                weiter = buchstabe;
        }
        c = weiter != 0 ? weiter : basis(c);
    }
    return std::nullopt;
}

Angepasst anpassen(const QString &text, Haltbar haltbar)
{
    Angepasst result;
    result.text.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // The accepted character is kept unchanged, without any lookup.
        if (haltbar(ch)) {
            result.text += ch;
            continue;
        }
        QString zeichen(ch);
        char32_t c = ch.unicode();
        // A surrogate pair is handled as one character, with both halves kept in zeichen; a lone
        // surrogate stands alone.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            zeichen += text.at(++i);
            c = QChar::surrogateToUcs4(ch, text.at(i));
        }
        const std::optional<QChar> ersatz = naechsterBuchstabe(c, haltbar);
        if (ersatz) {
            result.text += *ersatz;
            bool bekannt = false;
            // A linear scan keeps each replaced character once, in the order of its first
            // appearance.
            for (const Angepasst::Ersatz &e : std::as_const(result.ersetzt))
                bekannt = bekannt || e.zeichen == zeichen;
            if (!bekannt)
                result.ersetzt.append({zeichen, *ersatz});
        } else if (!result.weggelassen.contains(zeichen)) {
            result.weggelassen.append(zeichen);
        }
    }
    return result;
}

QString hinweisText(const Angepasst &angepasst)
{
    QStringList zeilen;
    if (!angepasst.ersetzt.isEmpty()) {
        QStringList paare;
        for (const Angepasst::Ersatz &e : angepasst.ersetzt)
            paare << zeigbar(e.zeichen) + QStringLiteral(" durch ") + e.durch;
        zeilen << QStringLiteral("Nicht speicherbar, darum ersetzt: ") + paare.join(QStringLiteral(", "));
    }
    if (!angepasst.weggelassen.isEmpty()) {
        QStringList namen;
        for (const QString &zeichen : angepasst.weggelassen)
            namen << zeigbar(zeichen);
        zeilen << QStringLiteral("Nicht speicherbar, darum weggelassen: ") + namen.join(QStringLiteral(", "));
    }
    return zeilen.join(QLatin1Char('\n'));
}
