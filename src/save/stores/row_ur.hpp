#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <typeindex>

#include "save/record_json.hpp"
#include "save/stores/store.hpp"

namespace game {

/// A caller's copy of a resource row. Changing it changes nothing until it is committed.
class RowUR {
public:
    static constexpr std::int64_t kNoID = -1;

    /// JSON text, given as it is or as a record.
    struct Data {
        Data(const char* text = "") : json(text) {}
        Data(std::string text) : json(std::move(text)) {}
        template <Record T>
        Data(const T& dataObject) : json(RecordToJson(dataObject)) {}

        std::string json;
    };

    using Flags = std::optional<std::string>;

    std::int64_t id = kNoID;
    std::string folderPath;
    std::string resourceID;
    float amount = 0;
    std::string dataJson;
    Flags flags = "";
    SyncStatus syncStatus = SyncStatus::NotSync;

    RowUR(std::int64_t id, Data data) : id(id), dataJson(std::move(data.json)) {}
    RowUR(std::string folderPath, std::string resourceID, float amount, Data data = "",
          SyncStatus syncStatus = SyncStatus::NotSync)
        : RowUR(std::move(folderPath), std::move(resourceID), amount, std::move(data), "", syncStatus) {}
    RowUR(std::string folderPath, std::string resourceID, float amount, Data data, Flags flags,
          SyncStatus syncStatus = SyncStatus::NotSync)
        : folderPath(std::move(folderPath)),
          resourceID(std::move(resourceID)),
          amount(amount),
          dataJson(std::move(data.json)),
          flags(std::move(flags)),
          syncStatus(syncStatus) {}

    std::int64_t ID() const { return id; }
    const std::string& DataJson() const { return dataJson; }
    std::optional<std::type_index> DataType() const { return m_dataType; }

    void SetData(std::string json) { dataJson = std::move(json); }
    void SetData(std::nullopt_t) { dataJson.clear(); }

    /// This and GetData throw std::bad_cast if another type is locked.
    template <Record T>
    void SetData(const T& dataObject) {
        CheckType(typeid(T));
        dataJson = RecordToJson(dataObject);
    }

    /// Empty if the text is not a T.
    template <Record T>
    std::optional<T> GetData() const {
        CheckType(typeid(T));
        return RecordFromJson<T>(dataJson);
    }

    template <class T>
    void LockDataType() {
        LockDataType(typeid(T));
    }
    void LockDataType(std::type_index dataType) { m_dataType = dataType; }
    void UnlockDataType() { m_dataType.reset(); }

    template <class T>
    static void LockDataType(std::span<RowUR> listItemUR) {
        LockDataType(listItemUR, typeid(T));
    }
    static void LockDataType(std::span<RowUR> listItemUR, std::type_index dataType) {
        for (RowUR& row : listItemUR) row.LockDataType(dataType);
    }

    /// To the logged-in user's store. False without an id, a login, or such a row.
    bool Commit() const;

private:
    void CheckType(std::type_index type) const {
        if (m_dataType && *m_dataType != type) throw std::bad_cast();
    }

    std::optional<std::type_index> m_dataType;
};

}  // namespace game
