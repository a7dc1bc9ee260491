/*
 * Reads an id and an amount out of JSON text; a key that is absent gets a default.
 */
#include "data/tables/id_amount.hpp"

#include <nlohmann/json.hpp>

namespace game {

IdAmount IdAmount::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text);
    return {json.value("id", ""), json.value("amount", 0.0f)};
}

}  // namespace game
