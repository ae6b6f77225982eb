#include "austauschformen.h"

#include "cp1252.h"
#include "uebungsdatei.h"

QString formenVerbinden(const QString &a, const QString &b, const QString &c)
{
    if (!c.isEmpty())
        return a + QStringLiteral(" / ") + b + QStringLiteral(" / ") + c;
    if (!b.isEmpty())
        return a + QStringLiteral(" / ") + b;
    return a;
}

std::array<QString, 3> formenTeilen(const QString &text)
{
    std::array<QString, 3> forms;
    const qsizetype first = text.indexOf(QLatin1Char('/'));
    if (first < 0) {
        forms[0] = text.trimmed();
        return forms;
    }
    forms[0] = text.left(first).trimmed();
    const qsizetype second = text.indexOf(QLatin1Char('/'), first + 1);
    if (second < 0) {
        forms[1] = text.mid(first + 1).trimmed();
        return forms;
    }
    forms[1] = text.mid(first + 1, second - first - 1).trimmed();
    forms[2] = text.mid(second + 1).trimmed();
    return forms;
}

bool uebungsdateiTauglich(const QVector<Datensatz> &records)
{
    for (const Datensatz &record : records) {
        for (int position = 1; position <= Datensatz::kFelder; ++position) {
            const std::optional<QByteArray> codes = cp1252::encode(record.feld(position));
            if (!codes || !ZeileKodieren(*codes))
                return false;
        }
    }
    return true;
}
