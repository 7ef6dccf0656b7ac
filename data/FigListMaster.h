#pragma once

#include "data/FigureListDef.h"

#include <cstdint>
#include <map>
#include <string>

// The list of every figure of the game, built once from the text of the master figure data.
// Building it reads every figure entry, derives the figures that the data gives only as a point
// cost (hero levels, " Lite", " Mature" and " Young" versions), groups the parts of multi-base
// figures, registers every resulting figure in the process-wide registry (replacing whatever an
// earlier build put there) and records which figures share a sculpt. Every registered figure has
// quantity 1 here.
class TFigListMaster : public TFigList {
public:
    // Raises the conversion error, naming the value and the figure number, when a point value
    // that a derived figure needs is missing or not an integer; EXmlError for a malformed text.
    explicit TFigListMaster(const std::string& Text);

    void ReadFromXml(TXmlNode* Document) override;
    // A registered figure, or else the multi-base part (or part variant) under that part key.
    IFigurePtr FindByNumber(const std::string& Number) const override;

    // Registers Figure under its number, replacing an earlier figure of that number.
    void AddFigure(const IFigurePtr& Figure);
    // A copy of Figure with a new number, name, points and level; with Drop above 0 it starts
    // Drop clicks later and is listed as a variant of Figure's registered self.
    IFigurePtr DeriveVariant(const IFigurePtr& Figure, int Drop, const std::string& Number,
                             int32_t Level, const std::string& Points, const std::string& Name);
    // Registers the hero at level 5 and its levels 4 to 1, priced by the entry's L4 ... L1.
    void AddHeroLevels(const IFigurePtr& Figure, TXmlNode* Entry);
    // Files one part of a multi-base figure (or, with Drop, one variant of it) in the part table
    // under its part key; the first part of each group of four is registered under the group's
    // head number, the others are merged into it.
    void AddMultiBasePart(const std::string& Label, const IFigurePtr& Figure,
                          const std::string& Points, const std::string& Suffix, int Drop);
    // The part table: part key -> IFigure; null before the first multi-base entry.
    const IStringHashPtr& GetParts() const { return FParts; }

private:
    void AddEntry(const IFigurePtr& Figure, TXmlNode* Entry);
    void AddFigureOfEntry(const IFigurePtr& Figure, TXmlNode* Entry);
    void AddMultiBaseEntry(const IFigurePtr& Figure, TXmlNode* Entry);
    // Registers the variant of Figure numbered Figure's number + Suffix and named Prefix + name.
    void AddDerivedVariant(const IFigurePtr& Figure, int Drop, const std::string& Suffix,
                           const std::string& Points, const std::string& Prefix);
    void MergeMultiBaseParts();
    IFigurePtr PartOf(const std::string& Key) const;
    void CollectSculptSharers();

    // Part key -> part figure; absent until the first multi-base entry.
    IStringHashPtr FParts;
    // While building: the key of every further part -> the key of the figure it is merged into.
    std::map<std::string, std::string> FPendingMerges;
};
