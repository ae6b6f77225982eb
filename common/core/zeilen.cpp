#include "zeilen.h"

bool forEachLine(const QByteArray &bytes, const std::function<bool(const QByteArray &line)> &callback)
{
    const qsizetype size = bytes.size();
    qsizetype start = 0;
    while (start < size) {
        qsizetype cr = bytes.indexOf('\r', start);
        const qsizetype end = cr < 0 ? size : cr;
        if (!callback(QByteArray::fromRawData(bytes.constData() + start, end - start)))
            return false;
        if (cr < 0)
            break;
        start = cr + 1;
        if (start < size && bytes.at(start) == '\n')
            ++start;
    }
    return true;
}
