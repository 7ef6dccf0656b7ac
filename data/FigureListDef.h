#pragma once

#include "data/FigureDef.h"
#include "data/ListenerDef.h"
#include "data/ObjectBase.h"
#include "data/StringHash.h"
#include "data/StringList.h"
#include "data/XmlDocument.h"

#include <cstdint>
#include <functional>
#include <string>

// How many of each figure somebody has: an army list, and the base of the inventory, trade and
// master lists. A list keeps a quantity per figure number and the XML file it is loaded from and
// saved to; the figures themselves are those of the process-wide registry, whose indexes mean the
// same figure to every list. The list is the sender of its listeners' notifications.
class TFigList : public TObject {
public:
    // An army list, loaded at once from FileName (empty when the file does not exist).
    explicit TFigList(const std::string& FileName);
    ~TFigList() override;
    TFigList(const TFigList&) = delete;
    TFigList& operator=(const TFigList&) = delete;

    // The list file's text: one line per figure with a quantity, in registry order.
    virtual IStringListPtr Serialize() const;
    // Takes the quantities of a list document (the document node, whose first element is the
    // root) into this list.
    virtual void ReadFromXml(TXmlNode* Document);
    // The registry figure under Number when this list has an entry for it; else null.
    virtual IFigurePtr FindByNumber(const std::string& Number) const;
    virtual void RemoveQuantity(const std::string& Number, int32_t N);
    virtual void AddQuantity(const std::string& Number, int32_t N);

    int FigureCount() const;
    // The registry figure at Index; null outside LowIndex ... HighIndex.
    IFigurePtr FigureAt(int Index) const;
    int LowIndex() const;
    int HighIndex() const;
    int32_t QuantityOf(const std::string& Number) const;
    int32_t QuantityAt(int Index) const;

    // Offers to save the changes of the current file, then reads FileName (a missing file gives
    // an empty list). A file that cannot be read leaves the list as it was and raises the error,
    // which names the file.
    void Load(const std::string& FileName);
    // Writes the list file; raises EFCreateError when it cannot be written.
    void Save();
    // Asks whether to save when the list differs from its file's last loaded or saved state.
    void CheckSaveDifferences();
    // Figure number -> quantity of every figure entry of a list document.
    IStringHashPtr ReadQuantities(TXmlNode* Document) const;

    const std::string& GetFileName() const { return FFileName; }
    IListenerManager& GetListeners() const { return *FListeners; }

protected:
    // A list with no quantities and no file read yet; each concrete list loads in its own
    // constructor, where its own ReadFromXml is the one that runs.
    TFigList();

    // Runs Change as one update of the listeners, closing it also when Change fails.
    void Updating(const std::function<void()>& Change);
    void SetQuantity(const std::string& Number, int32_t Quantity);
    // QuantityOf(Number) + Delta; raises an error where that leaves the 32-bit range.
    int32_t QuantityPlus(const std::string& Number, int64_t Delta) const;
    // Whether the save question lists variants on their own lines: an inventory counts a figure
    // and its variants as one miniature.
    virtual bool CountsVariantsApart() const;

    std::string FFileName;
    IStringHashPtr FQuantities;
    IListenerManagerPtr FListeners;
    std::string FSavedText;

private:
    IStringListPtr Differences() const;
};
