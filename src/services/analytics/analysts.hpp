#pragma once

#include <string>

#include "core/prelude.hpp"
#include "services/analytics/parameter_object.hpp"

namespace game {

/// A back-end of the analytics manager: passes what it is given on to one service.
class IAnalyst : public Component {
public:
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const ParameterObject& parameter) = 0;
    virtual void LogEvent(const std::string& name, const ParameterList& listParameter) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& property) = 0;
};

/// Sends to Firebase, and switches its collection on once it is up.
class FirebaseAnalyst final : public IAnalyst {
public:
    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const ParameterObject& parameter) override;
    void LogEvent(const std::string& name, const ParameterList& listParameter) override;
    void SetUserProperty(const std::string& name, const std::string& property) override;

private:
    void OnCreate() override;
};

/// Sends to the engine's analytics service, which knows no user properties.
class EngineAnalyst final : public IAnalyst {
public:
    void LogEvent(const std::string& name) override { LogEvent(name, ParameterList()); }
    void LogEvent(const std::string& name, const ParameterObject& parameter) override {
        LogEvent(name, ParameterList{parameter});
    }
    void LogEvent(const std::string& name, const ParameterList& listParameter) override;
    void SetUserProperty(const std::string&, const std::string&) override {}
};

}  // namespace game
