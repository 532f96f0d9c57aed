/*
 * Looks up each of the three settings anew at every call, by its dotted name, and keeps no copy.
 */
#include "backend/vexmoor_constants.h"

#include "engine/app.h"

namespace tallowby::VexmoorConstants {

int AppId_HaldexService() {
    return settings().integer("backend.appId");
}

std::string SecretKey_HaldexService() {
    return settings().text("backend.secretKey");
}

std::string SOCKET_STRING_URL() {
    return settings().text("addresses.relay");
}

}  // namespace tallowby::VexmoorConstants
