#pragma once

#include "datensatz.h"
#include "grenzen.h"

#include <QString>
#include <QVector>

// The records being edited, in the order they were appended. Stored as one
// sequence of records, so the six fields of a record can never drift apart.
// Record numbers are 16-bit: it holds at most kMax16Bit records.
class Datensatztabelle
{
public:
    void append(const Datensatz &record) { m_records.append(record); }
    void replace(int i, const Datensatz &record) { m_records[i] = record; }
    void insert(int i, const Datensatz &record) { m_records.insert(i, record); }
    void remove(int i) { m_records.removeAt(i); }
    void clear() { m_records.clear(); }
    const Datensatz &get(int i) const { return m_records.at(i); }
    int count() const { return int(m_records.size()); }

    const QVector<Datensatz> &records() const { return m_records; }
    void setRecords(QVector<Datensatz> records) { m_records = std::move(records); }

private:
    QVector<Datensatz> m_records;
};

// "0 Datensätze", "1 Datensatz", "2 Datensätze".
QString anzahlText(int count);
