#include "platform/gui/file_requester.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>

#include <sstream>

#include "platform/gui/theme.h"

namespace lumora::platform {
namespace {

/// "Pictures:png,jpg" as the toolkit wants it: "Pictures (*.{png,jpg})".
std::string ToolkitGroup(const std::string& group) {
    const std::size_t colon = group.find(':');
    const bool named = colon != std::string::npos;
    const std::string extensions = named ? group.substr(colon + 1) : group;
    const bool several = extensions.find(',') != std::string::npos;
    const std::string pattern = several ? "*.{" + extensions + '}' : "*." + extensions;
    return named ? group.substr(0, colon) + " (" + pattern + ')' : pattern;
}

std::string ToolkitFilter(std::string_view filter) {
    std::string result;
    std::istringstream groups{std::string(filter)};
    for (std::string group; std::getline(groups, group, ';');) {
        if (!result.empty()) result += '\t';
        result += ToolkitGroup(group);
    }
    return result;
}

}  // namespace

// This is the toolkit's own chooser. The "native" one may load GTK's, whose filters heed case.
std::string RequestFile(const std::string& title, std::string_view filter, bool save,
                        const std::string& initial_path) {
    RequireThemedToolkit();
    Fl_File_Chooser::sort = fl_casenumericsort;
    Fl_File_Chooser chooser(initial_path.c_str(), ToolkitFilter(filter).c_str(),
                            save ? Fl_File_Chooser::CREATE : Fl_File_Chooser::SINGLE,
                            title.c_str());
    chooser.preview(0);
    chooser.previewButton->hide();
    chooser.show();
    while (chooser.shown()) Fl::wait();
    return chooser.value() ? chooser.value() : "";
}

}  // namespace lumora::platform
