#pragma once

#include "data/ObjectBase.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class IStringList;
using IStringListPtr = std::shared_ptr<IStringList>;

// A caller's comparison for CustomSort: the list and two entry indexes; negative, zero or positive.
using TStringListSortCompare = std::function<int(IStringList& List, int Index1, int Index2)>;

// An ordered list of strings, each entry with at most one attached object or boxed value.
// Indexes outside the list raise EListError and leave the list unchanged.
class IStringList : public IInterface {
public:
    virtual std::string GetString(int Index) const = 0;
    virtual void SetString(int Index, const std::string& Value) = 0;
    // The attached object as stored; for an entry with a boxed value, the box.
    virtual TObject* GetObject(int Index) const = 0;
    // Attaches Object; the list takes it over when OwnsObjects is set.
    virtual void SetObject(int Index, TObject* Object) = 0;
    virtual int32_t GetInteger(int Index) const = 0;
    virtual void SetInteger(int Index, int32_t Value) = 0;
    virtual std::string GetStringValue(int Index) const = 0;
    virtual void SetStringValue(int Index, const std::string& Value) = 0;
    virtual std::shared_ptr<IInterface> GetInterface(int Index) const = 0;
    virtual void SetInterface(int Index, std::shared_ptr<IInterface> Value) = 0;
    virtual std::string GetText() const = 0;
    virtual void SetText(const std::string& Text) = 0;
    virtual std::string GetCommaText() const = 0;
    virtual void SetCommaText(const std::string& Text) = 0;
    virtual bool GetOwnsObjects() const = 0;
    virtual void SetOwnsObjects(bool Value) = 0;
    virtual int GetCount() const = 0;
    virtual void Add(const std::string& Value) = 0;
    virtual void AddObject(const std::string& Value, TObject* Object) = 0;
    virtual void AddInteger(const std::string& Value, int32_t Integer) = 0;
    virtual void AddStringValue(const std::string& Value, const std::string& StringValue) = 0;
    virtual void AddInterface(const std::string& Value, std::shared_ptr<IInterface> Interface) = 0;
    virtual void Insert(int Index, const std::string& Value) = 0;
    virtual void Delete(int Index) = 0;
    virtual void SaveToFile(const std::string& FileName) const = 0;
    virtual void LoadFromFile(const std::string& FileName) = 0;
    virtual void Sort() = 0;
    virtual void CustomSort(const TStringListSortCompare& Compare) = 0;
    virtual int IndexOf(const std::string& Value) const = 0;
    virtual void Clear() = 0;
};

// A new, empty list.
IStringListPtr NewStringList();
