/*
 * Checks that a Services bundle holds every service a consumer declares in its Need bits, and
 * throws on a missing one.
 */
#include "services.h"

#include <stdexcept>
#include <string>

const Services &Services::require(unsigned needs, const char *consumer) const
{
    // One row per Need bit; the loop throws for the first missing service in this order, so only
    // one is named.
    const struct
    {
        Need need;
        const void *service;
        const char *name;
    } checks[] = {
        {Messages, messages, "messages"}, {Files, files, "files"},
        {Random, random, "random"},       {Help, help, "help"},
        {Timers, timers, "timers"},       {Clock, clock, "clock"},
        {Writer, writer, "writer"},       {Progress, progress, "progress"},
    };
    for (const auto &check : checks) {
        if ((needs & check.need) && !check.service)
            throw std::invalid_argument(std::string(consumer) + ": service '" + check.name + "' missing");
    }
    return *this;
}
