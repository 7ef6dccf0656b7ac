/*
 * Turns the master data into a list of its non-variant figures, with numbers and titles in UTF-8,
 * and writes list files that name figures by number.
 */
#include "MasterFigures.h"

#include "data/AnsiText.h"
#include "data/FigListMaster.h"
#include "tests/data/MasterText.h"

const std::vector<TMasterFigure>& MasterFigures() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const std::vector<TMasterFigure> Figures = [] {
        const TFigListMaster Master(MasterFileText(MASTER_XML));
        std::vector<TMasterFigure> Figures;
        for (int Index = Master.LowIndex(); Index <= Master.HighIndex(); ++Index) {
            const IFigurePtr Figure = Master.FigureAt(Index);
            if (Figure->IsVariant())
                continue;
            // Not yet UTF-8: the title is joined from unconverted parts, then converted once as a
            // whole.
            const std::string Number = Figure->GetField(fiNumber);
            Figures.push_back({AnsiToUtf8(Number),
                               AnsiToUtf8(Figure->GetField(fiRank) + " " +
                                          Figure->GetField(fiName) + " (" + Number + ")"),
                               Figure->GetFactions(), Figure->GetExpansion()});
        }
        return Figures;
    }();
    return Figures;
}

std::string ListFileText(const std::vector<std::string>& Numbers) {
    std::string Text = "<army>\r\n";
    // Numbers go in unescaped; an empty vector gives an army without figures.
    for (const std::string& Number : Numbers)
        Text += "  <figure count=\"1\" id=\"" + Number + "\"/>\r\n";
    return Text + "</army>\r\n";
}
