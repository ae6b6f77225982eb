#pragma once

#include <QString>

// The pictures drawn for the quiz program, in its resources.
namespace bilder {
inline const QString kHintergrund = QStringLiteral(":/quiz/hintergrund.svg");
inline const QString kBegruessung = QStringLiteral(":/quiz/begruessung.svg");
inline const QString kLob = QStringLiteral(":/quiz/lob.svg");
inline const QString kSprechblase = QStringLiteral(":/quiz/sprechblase.svg");
inline const QString kEule = QStringLiteral(":/quiz/eule.svg");
inline const QString kBuecher = QStringLiteral(":/quiz/buecher.svg");
inline const QString kAbbruch = QStringLiteral(":/quiz/abbruch.svg");
} // namespace bilder

// The maker's lines shown on the screens.
namespace marke {
inline const QString kName = QStringLiteral("KALDO Lernprogramme");
inline const QString kSlogan = QStringLiteral("Wortello - Vokabeln sicher im Griff");
inline const QString kAdresse = QStringLiteral("KALDO Lernprogramme, Am Schulberg 7, 34567 Lindenau");
} // namespace marke
