/*
 * Declares a string list whose entries pair a string with one object slot, shared by plain objects
 * and boxed values. Attaching a value of one kind therefore replaces whatever the entry held
 * before. Methods that take an index throw EListError when it is out of range.
 */
#pragma once

#include "data/StringList.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A forward declaration is enough for the pointers below; deleting or casting a box needs the full
// type, which the implementation includes.
class TStringListValue;

// The string list behind IStringList. Boxed values (TStringListValue) always belong to the list;
// other attached objects belong to it only while OwnsObjects is set.
class TSafeStringList : public IStringList {
public:
    TSafeStringList() = default;
    ~TSafeStringList() override;
    // Entries hold bare pointers, so a member-wise copy would leave two lists freeing the same
    // objects.
    TSafeStringList(const TSafeStringList&) = delete;
    TSafeStringList& operator=(const TSafeStringList&) = delete;

    std::string GetString(int Index) const override;
    void SetString(int Index, const std::string& Value) override;
    TObject* GetObject(int Index) const override;
    void SetObject(int Index, TObject* Object) override;
    int32_t GetInteger(int Index) const override;
    void SetInteger(int Index, int32_t Value) override;
    std::string GetStringValue(int Index) const override;
    void SetStringValue(int Index, const std::string& Value) override;
    std::shared_ptr<IInterface> GetInterface(int Index) const override;
    void SetInterface(int Index, std::shared_ptr<IInterface> Value) override;
    std::string GetText() const override;
    void SetText(const std::string& Text) override;
    std::string GetCommaText() const override;
    void SetCommaText(const std::string& Text) override;
    bool GetOwnsObjects() const override;
    void SetOwnsObjects(bool Value) override;
    int GetCount() const override;
    void Add(const std::string& Value) override;
    void AddObject(const std::string& Value, TObject* Object) override;
    void AddInteger(const std::string& Value, int32_t Integer) override;
    void AddStringValue(const std::string& Value, const std::string& StringValue) override;
    void AddInterface(const std::string& Value, std::shared_ptr<IInterface> Interface) override;
    void Insert(int Index, const std::string& Value) override;
    void Delete(int Index) override;
    void SaveToFile(const std::string& FileName) const override;
    void LoadFromFile(const std::string& FileName) override;
    void Sort() override;
    void CustomSort(const TStringListSortCompare& Compare) override;
    int IndexOf(const std::string& Value) const override;
    void Clear() override;

private:
    // Has no destructor of its own: moving or erasing an item never frees FObject, so the list
    // must do that first.
    struct TStringItem {
        std::string FString;
        TObject* FObject = nullptr;
    };

    void CheckIndex(int Index) const;
    const TStringListValue* BoxAt(int Index) const;
    void FreeObjectAt(int Index, bool Owned);
    // Takes over the box and frees a previous box in that entry, or any previous object while the
    // list owns its objects.
    void AttachBox(int Index, std::unique_ptr<TStringListValue> Box);
    void AddBox(const std::string& Value, std::unique_ptr<TStringListValue> Box);
    void ReplaceAll(std::vector<std::string> Lines);
    void Exchange(int Index1, int Index2);
    // Sorts the inclusive range L to R in place; entries that compare equal may change their
    // order.
    void QuickSort(int L, int R, const TStringListSortCompare& Compare);

    std::vector<TStringItem> FItems;
    // Read at the moment an object is dropped, not when it is attached, so a change also applies
    // to objects already in the list.
    bool FOwnsObjects = false;
};
