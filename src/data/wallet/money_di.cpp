/*
 * Holds the two currencies as constant objects and finds them by id or by type. Callers get
 * references to these same objects, which carry only names, while the balances lie in the store.
 */
#include "data/wallet/money_di.hpp"

#include <stdexcept>

#include "data/history/user_action_library.hpp"

namespace game {
namespace {

class Currency final : public IMoney_UR {
public:
    Currency(game::MoneyType type, const char* id, const char* plusAction, const char* minusAction)
        : m_type(type), m_id(id), m_plusAction(plusAction), m_minusAction(minusAction) {}

    std::string Id() const override { return m_id; }
    game::MoneyType MoneyType() const override { return m_type; }
    std::string urPath() const override { return "Money"; }
    std::string uahActionPlusId() const override { return m_plusAction; }
    std::string uahActionMinusId() const override { return m_minusAction; }

private:
    game::MoneyType m_type;
    // Bare pointers, so the texts given to the constructor must outlive the object.
    const char* m_id;
    const char* m_plusAction;
    const char* m_minusAction;
};

// The id also names the stored row, so changing it would leave existing balances behind under the
// old one.
const Currency kCoins(MoneyType::Coin, "coin", UserActionLibrary::plus_coin, UserActionLibrary::minus_coin);
const Currency kGems(MoneyType::Gem, "gem", UserActionLibrary::plus_gem, UserActionLibrary::minus_gem);

}  // namespace

const IMoney& MoneyDI::Coins() {
    return kCoins;
}

const IMoney& MoneyDI::Gems() {
    return kGems;
}

const IMoney& MoneyDI::Find(const std::string& id) {
    if (id == kCoins.Id()) return kCoins;
    if (id == kGems.Id()) return kGems;
    throw std::invalid_argument(kNotSupported + id);
}

// `refusal` begins the exception's text, so each caller can word its own. MoneyType::Null is
// refused as well.
const IMoney& MoneyDI::Find(MoneyType type, const char* refusal) {
    if (type == MoneyType::Coin) return kCoins;
    if (type == MoneyType::Gem) return kGems;
    throw std::invalid_argument(refusal + ToString(type));
}

}  // namespace game
