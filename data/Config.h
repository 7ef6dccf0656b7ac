#pragma once

#include "data/ConfigDef.h"
#include "data/XmlDocument.h"

#include <cstdint>
#include <memory>
#include <string>

// The preferences document behind IConfig. Every value is the text of an element below the
// document's first element.
class TConfig : public IConfig {
public:
    // Where the preferences come from: "config.xml" of the first settings folder that holds one
    // (see PlayerFolders), or the default list files alone.
    enum class TSource { FileIfAny, Defaults };

    // Reads the preferences from Source; raises the error of a file that cannot be read.
    explicit TConfig(TSource Source = TSource::FileIfAny);

    std::string GetDefaultInventory() const override;
    void SetDefaultInventory(const std::string& Value) override;
    std::string GetValue(const std::string& Section, const std::string& Key) const override;
    void SetValue(const std::string& Section, const std::string& Key,
                  const std::string& Value) override;
    std::string GetLastArmy() const override;
    void SetLastArmy(const std::string& Value) override;
    std::string GetLastTrade() const override;
    void SetLastTrade(const std::string& Value) override;
    bool GetModified() const override;
    void SetModified(bool Value) override;
    void LoadBounds(IBoundsControl& Control) override;
    void SaveBounds(const IBoundsControl& Control) override;
    void Save() override;

    // The format version the document says it has.
    std::string GetVersion() const;

    // Every character but an ASCII letter or digit becomes "_", so any text makes an element
    // name.
    static std::string SanitizeKey(const std::string& Text);

private:
    void SetNamed(const std::string& Name, const std::string& Value);
    int32_t GetInteger(const std::string& Section, const std::string& Key, int32_t Default) const;

    std::unique_ptr<TXmlDocument> FTree;
    TXmlNode* FRoot = nullptr;
    bool FModified = false;
};
