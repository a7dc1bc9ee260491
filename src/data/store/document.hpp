#pragma once

#include "save/record_fields.hpp"
#include "save/rira_daduv.hpp"

/// The logged-in player's documents, each a record that names its path in kPath and its fields with
/// GAME_RECORD_FIELDS. Not for headers to include.
namespace game::Document {

/// One that is missing or unreadable is replaced by the default.
template <class T>
T Load(T (*createDefault)() = [] { return T(); }) {
    return RiraDaduv::UD()->Load<T>(T::kPath, createDefault);
}

template <class T>
void Save(const T& record) {
    RiraDaduv::UD()->Save(T::kPath, record);
}

template <class T, class Edit>
void Change(Edit edit) {
    T record = Load<T>();
    edit(record);
    Save(record);
}

}  // namespace game::Document
