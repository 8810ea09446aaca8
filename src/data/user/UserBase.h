#pragma once

#include <string>
#include <string_view>

#include "data/user/DataKeyType.h"
#include "data/user/StoredRecords.h"

namespace Tolva::User {

/// One of the player's records, kept as an encrypted entry of the preference store.
class UserBase {
public:
    explicit UserBase(eDataKeyType key) : _key(key) {}
    UserBase(const UserBase&) = delete;
    UserBase& operator=(const UserBase&) = delete;
    virtual ~UserBase() = default;

    eDataKeyType DataKey() const { return _key; }
    /// Whether it has changed since it was last written.
    bool IsValueChange() const { return _isValueChange; }

    /// Writes the record when it has changed; with `isHard` in any case.
    virtual void Save(bool isHard);
    /// Writes the record when it has changed.
    void SaveImmediately();
    /// Loads the stored entry again over the present values.
    void Init() { GetData(); }
    /// Counts the record as unchanged without writing it.
    void Initialize() { _isValueChange = false; }

    /// Every frame.
    virtual void OnUpdate() {}
    /// For diagnostics.
    virtual std::string ToString() const = 0;

protected:
    /// Loads the entry over the present values, or runs `CreateData` when there is none. An entry that
    /// cannot be read changes nothing. Each record calls this from its constructor.
    void GetData();
    /// On the first run: writes the present values.
    virtual void CreateData() { SetData(); }
    void MarkChanged() { _isValueChange = true; }

private:
    virtual std::string ToJson() const = 0;
    virtual bool FromJson(std::string_view json) = 0;
    void SetData();

    eDataKeyType _key;
    bool _isValueChange = false;
};

/// A record whose persisted fields are a `Stored`. They can be changed only by marking the record changed.
template <class Stored>
class UserRecord : public UserBase {
public:
    using UserBase::UserBase;

    const Stored& Data() const { return _data; }

protected:
    UserRecord(eDataKeyType key, Stored firstValues) : UserBase(key), _data(std::move(firstValues)) {}

    Stored& Change() {
        MarkChanged();
        return _data;
    }

private:
    std::string ToJson() const final { return StoredForm<Stored>::Write(_data); }
    bool FromJson(std::string_view json) final { return StoredForm<Stored>::Read(json, _data); }

    Stored _data;
};

} // namespace Tolva::User
