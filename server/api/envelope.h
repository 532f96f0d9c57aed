/*
 * Declares the builders of accepted and refused reply bodies, and of the HTTP response around
 * them.
 */
#pragma once

#include <string_view>

#include "platform/json.h"
#include "server/api/refusal.h"
#include "server/http.h"

namespace tallowby::server {

Json accepted();
Json accepted(Json data);
Json refused(Code code, std::string_view reason);

Response jsonResponse(const Json& body);

}  // namespace tallowby::server
