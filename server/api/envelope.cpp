/*
 * Builds the JSON envelope that replies share and wraps a finished body as an HTTP response.
 */
#include "server/api/envelope.h"

#include <nlohmann/json.hpp>

namespace tallowby::server {

Json accepted() {
    return accepted(Json::object());
}

Json accepted(Json data) {
    return {{"Result", "OK"}, {"Data", std::move(data)}};
}

Json refused(Code code, std::string_view reason) {
    return {{"Result", "Error"}, {"Code", static_cast<int>(code)}, {"Message", reason}};
}

Response jsonResponse(const Json& body) {
    // The status is 200 for refusals too; Refusal::response changes it afterwards where needed.
    return {200, "application/json", jsonText(body)};
}

}  // namespace tallowby::server
