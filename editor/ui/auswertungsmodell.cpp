/*
 * Presents a Protokollauswertung as a read-only flat table with one row per entry of saetze() and
 * the columns of the Spalte enum. The model keeps only a reference, so the evaluation must outlive
 * it, and every call to data() reads the counts as they stand. Row i pairs the Satz at i with
 * record i of records() for the Zeile text.
 */
#include "auswertungsmodell.h"

Auswertungsmodell::Auswertungsmodell(const Protokollauswertung &auswertung, QObject *parent)
    : QAbstractTableModel(parent), m_auswertung(auswertung)
{}

int Auswertungsmodell::rowCount(const QModelIndex &parent) const
{
    // A flat table: an item as parent has no rows.
    return parent.isValid() ? 0 : int(m_auswertung.saetze().size());
}

int Auswertungsmodell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Spalten;
}

QVariant Auswertungsmodell::data(const QModelIndex &index, int role) const
{
    // Rows past saetze() give nothing in every role.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Protokollauswertung::Satz &satz = m_auswertung.saetze().at(index.row());
    if (role == Qt::TextAlignmentRole) {
        // Only Zeile and Schueler hold text; the four counts and Nr align right like numbers.
        const bool zahl = index.column() != Zeile && index.column() != Schueler;
        return QVariant::fromValue(Qt::AlignVCenter | (zahl ? Qt::AlignRight : Qt::AlignLeft));
    }
    // Tooltips repeat the display text, so a long record line or pupil list can be read whole.
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    switch (index.column()) {
    case Nr:
        // Shown numbers count from 1, the row index from 0.
        return index.row() + 1;
    case Zeile: {
        // One row stays one line high, as in the record list.
        QString zeile = anzeigeZeile(m_auswertung.records().at(index.row()));
        // CR LF is replaced first, so that the pair becomes one ¶ and not two.
        zeile.replace(QLatin1String("\r\n"), QStringLiteral("¶"));
        zeile.replace(QLatin1Char('\r'), QStringLiteral("¶"));
        zeile.replace(QLatin1Char('\n'), QStringLiteral("¶"));
        return zeile;
    }
    case Loesungsprotokolle:
        return satz.loesungsProtokolle;
    case Tippfehlerprotokolle:
        return satz.tippfehlerProtokolle;
    case Loesungen:
        return satz.loesungen;
    case Tippfehler:
        return satz.tippfehler;
    case Schueler:
        return satz.schueler.join(QStringLiteral(", "));
    }
    return {};
}

QVariant Auswertungsmodell::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and other roles keep the base class's defaults.
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::ToolTipRole))
        return QAbstractTableModel::headerData(section, orientation, role);
    // Two lines, so the counts leave the records their room.
    static const char *const kopf[Spalten] = {
        "Nr.", "Datensatz", "Nicht\nübersetzt", "Mit\nTippfehlern", "Lösungen\ngezeigt", "Tipp-\nfehler", "Schüler"};
    static const char *const erklaert[Spalten] = {"Nummer des Datensatzes in der Übung",
                                                  "Der Datensatz, wie die Liste ihn zeigt",
                                                  "Zahl der Protokolle, in denen die Lösung gezeigt wurde",
                                                  "Zahl der Protokolle mit Tippfehlern",
                                                  "Wie oft die Lösung gezeigt wurde, alle Protokolle zusammen",
                                                  "Tippfehler aller Protokolle zusammen",
                                                  "Erste Zeile der Protokolle, die den Datensatz nennen"};
    if (section < 0 || section >= Spalten)
        return {};
    // Decoded as UTF-8 because the literals hold umlauts.
    return QString::fromUtf8(role == Qt::DisplayRole ? kopf[section] : erklaert[section]);
}
