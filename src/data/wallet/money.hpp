/*
 * Defines what a kind of money can do, and a base for kinds that are kept in the resource store.
 * The short forms of Plus and Minus pack a where and a reason into tracking parameters and call
 * the virtual forms, so a subclass implements only those. The stored kind finds its row through
 * its path and id, which its subclasses supply.
 */
#pragma once

#include "core/events/module_event.hpp"
#include "data/store/stored_amount.hpp"
#include "data/wallet/money_transaction_info.hpp"

namespace game {

using MoneyTransactionEvent = ModuleEvent<MoneyEventId::OnTransaction, MoneyTransactionInfo>;

/// A kind of money.
class IMoney {
public:
    virtual ~IMoney() = default;

    virtual std::string Id() const = 0;
    virtual game::MoneyType MoneyType() const = 0;
    virtual float Amount() const = 0;
    /// Only for a player who has never had any. It is neither counted nor announced.
    virtual void SetDefaultAmount(float amount) const = 0;
    virtual MoneyTransactionInfo Plus(float amount, const TrackingParameters& parameters) const = 0;
    virtual MoneyTransactionInfo Minus(float amount, const TrackingParameters& parameters) const = 0;

    // A call with just an amount lands here too, and sends empty parameters.
    MoneyTransactionInfo Plus(float amount, const std::string& where = {}, const std::string& reason = {}) const {
        return Plus(amount, ParametersWhereReason::Create(where, reason));
    }
    MoneyTransactionInfo Minus(float amount, const std::string& where = {}, const std::string& reason = {}) const {
        return Minus(amount, ParametersWhereReason::Create(where, reason));
    }
    // Having exactly the amount is enough.
    bool IsEnough(float amount) const { return Amount() >= amount; }

    static constexpr auto PostOnTransaction = MoneyTransactionEvent::PostOnBoth;
};

/// Money that is a row of the resource store, and whose changes the action history counts.
class IMoney_UR : public IMoney {
public:
    using IMoney::Minus;
    using IMoney::Plus;

    float Amount() const override { return Row().Get(); }
    void SetDefaultAmount(float amount) const override;
    MoneyTransactionInfo Plus(float amount, const TrackingParameters& parameters) const override;
    MoneyTransactionInfo Minus(float amount, const TrackingParameters& parameters) const override;

    // Together with Id() this names the row that holds the amount.
    virtual std::string urPath() const = 0;
    // Gains and spendings are counted under separate actions, each as a positive number when spent
    // or gained normally.
    virtual std::string uahActionPlusId() const = 0;
    virtual std::string uahActionMinusId() const = 0;

private:
    // Built afresh at each call, so the object holds no balance and its const methods can still
    // change the store.
    StoredAmount Row() const { return {urPath(), Id()}; }
    MoneyTransactionInfo Transact(MoneyTransactionType type, float amount, const TrackingParameters& parameters) const;
    // Checks and writes only; counting and posting are left to Transact.
    TransactionResult ChangeRow(MoneyTransactionType type, float amount) const;
};

}  // namespace game
