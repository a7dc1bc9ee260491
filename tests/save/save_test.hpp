#pragma once

#include "save/rira_daduv.hpp"
#include "support/engine_test.hpp"

namespace game {

/// An engine that can make saves, with nobody logged in.
class SaveTest : public EngineTest {
protected:
    static constexpr const char* kPassword = "secret";

    void BeforeStart() override { RiraDaduv::RegisterTemplate(); }

    static bool Login(bool force = false) { return RiraDaduv::Login("guest", kPassword, force); }
    std::filesystem::path File() const { return DataPath() / "UserData/guest.db"; }

    void Flush() {
        GetEngine().SetPaused(true);
        GetEngine().SetPaused(false);
    }

    /// Empty if there is no such document.
    static std::string Document(const std::string& lowerPath) {
        const auto& documents = RiraDaduv::UD()->VituralDisk();
        return documents.contains(lowerPath) ? documents.at(lowerPath).dataJson : "";
    }
};

}  // namespace game
