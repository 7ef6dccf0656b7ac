/*
 * Registers a loader that copies the resource into a string by its length, so zero bytes do not
 * cut it short.
 */
#include "resources/EmbeddedMasterData.h"

#include "data/GlobalSingletons.h"
#include "platform/system/Resources.h"

#include <string>

void UseEmbeddedMasterData() {
    SetMasterTextSource([] {
        const QByteArray Text = LoadResourceBytes("MASTERXML", RT_RCDATA);
        return std::string(Text.constData(), static_cast<size_t>(Text.size()));
    });
}
