/*
 * Hands a help topic straight to the help service.
 */
#include "hilfe.h"

#include "services.h"

void subHilfeAnzeigen(HelpService &help, const QString &topic)
{
    help.showTopic(topic);
}
