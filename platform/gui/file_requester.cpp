#include "platform/gui/file_requester.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/Fl_File_Input.H>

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

Fl_File_Input* FindNameField(const Fl_Group& group) {
    for (int index = 0; index < group.children(); ++index) {
        Fl_Widget* child = group.child(index);
        auto* field = dynamic_cast<Fl_File_Input*>(child);
        if (!field && child->as_group()) field = FindNameField(*child->as_group());
        if (field) return field;
    }
    return nullptr;
}

/// The chooser drops a "/" that is typed first, and so garbles every absolute path that is typed.
/// This takes the field's changes before the chooser does, and goes to the root folder for it.
class RootFolderFix {
public:
    explicit RootFolderFix(Fl_File_Chooser& chooser) : chooser_(chooser) {
        Fl_File_Input* field = FindNameField(*chooser.previewButton->window());
        if (!field) return;
        chooser_callback_ = field->callback();
        field->callback(OnChange, this);
    }

private:
    static void OnChange(Fl_Widget* widget, void* data) {
        auto& fix = *static_cast<RootFolderFix*>(data);
        auto& field = *static_cast<Fl_File_Input*>(widget);
        if (std::string_view(field.value()) != "/") return fix.chooser_callback_(widget, nullptr);
        fix.chooser_.directory("/");
        field.position(field.size());
    }

    Fl_File_Chooser& chooser_;
    Fl_Callback* chooser_callback_ = nullptr;
};

}  // namespace

// This is the toolkit's own chooser. The "native" one may load GTK's, whose filters heed case.
std::string RequestFile(const std::string& title, std::string_view filter, bool save,
                        const std::string& initial_path) {
    RequireThemedToolkit();
    Fl_File_Chooser::sort = fl_casenumericsort;
    Fl_File_Chooser chooser(initial_path.c_str(), ToolkitFilter(filter).c_str(),
                            save ? Fl_File_Chooser::CREATE : Fl_File_Chooser::SINGLE,
                            title.c_str());
    RootFolderFix fix(chooser);
    chooser.preview(0);
    chooser.previewButton->hide();
    chooser.show();
    while (chooser.shown()) Fl::wait();
    return chooser.value() ? chooser.value() : "";
}

}  // namespace lumora::platform
