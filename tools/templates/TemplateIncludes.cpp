// The asset build's include check: every "template" a finished template names (a node that includes another
// template, an entry of the pool's list) must be a template of the finished asset folder. Templates are
// copied and made there as they are, so without this check a missing one would only show at run time, as a
// map or a view that cannot be placed. Each missing include is reported with its file and the JSON path to
// it; the exit code is then 1 and the build stops.
//
//   frontier_template_includes <asset folder>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "engine/core/Json.h"
#include "tools/templates/TemplateIncludeCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: frontier_template_includes <asset folder>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const auto problems = Frontier::Tools::CheckTemplateIncludes(folder);
    for (const auto& problem : problems) {
        std::cerr << problem << "\n";
    }
    if (!problems.empty()) {
        std::cerr << "Template check failed: " << problems.size() << " problem(s)\n";
        return 1;
    }
    return 0;
}
