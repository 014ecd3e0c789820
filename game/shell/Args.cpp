/*
 * Holds the non-template parts of Args: the shared empty list and the log entry for failed reads.
 */
#include "shell/Args.h"

#include "engine/core/Log.h"

const Args& Args::Empty() {
    static const Args empty;
    return empty;
}

void Args::ReportBadRead(size_t index) const {
    engine::Log::Error("Message argument " + std::to_string(index) +
                       " missing or of another kind (" + std::to_string(values_.size()) +
                       " arguments)");
}
