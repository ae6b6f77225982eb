#pragma once

#include <QString>

class HelpService;

// Help topics, as paths inside the help; a backslash separates folders.
inline const QString kHilfeWillkommen = QStringLiteral("willkommen.htm");
inline const QString kHilfeProgrammablauf = QStringLiteral("_Programminformationen\\programmablauf.htm");

// Opens the help at the topic, or at its start page when the topic is empty.
void subHilfeAnzeigen(HelpService &help, const QString &topic);
