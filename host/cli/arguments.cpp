/*
 * Translates the command line into an Arguments object with the CLI11 library. Each command is
 * registered as a subcommand whose callback records the command and binds its options to fields of
 * that object, so parsing fills the fields directly. The object therefore has to live as long as
 * the parser does, which parseArguments ensures by holding both. Values are checked during
 * parsing, and a refusal leaves here as std::invalid_argument.
 */
#include "host/cli/arguments.h"

#include <stdexcept>

#include <CLI/CLI.hpp>
#include <boost/date_time/gregorian/greg_date.hpp>

namespace kalvo::host {
namespace {

// The numbers repeat those of ExitStatus in outcome.h, so both must change together.
constexpr const char* exitStatuses = R"(Exit status:
  0  no errors; there may be hints
  1  errors found
  2  wrong usage, or a file cannot be read or written
  3  any other failure

'kalvo COMMAND --help' lists the options of a command.)";

bool isTimeStamp(const std::string& text) {
    // With 14 digits ensured, std::stoi below meets neither signs nor blanks and cannot fail.
    if (text.size() != 14 || text.find_first_not_of("0123456789") != std::string::npos) {
        return false;
    }
    const auto number = [&](std::size_t at, std::size_t length) { return std::stoi(text.substr(at, length)); };
    try {
        // Built just for its check: Boost throws exceptions derived from std::out_of_range for an
        // impossible date, such as 30 February in 20180230120000.
        const boost::gregorian::date day(number(0, 4), number(4, 2), number(6, 2));
    } catch (const std::out_of_range&) {
        return false;
    }
    // Upper limits suffice, since digits give no negative number. 235959 passes as a time; 240000
    // and a leap second such as 235960 do not.
    return number(8, 2) < 24 && number(10, 2) < 60 && number(12, 2) < 60;
}

// The path is where the name ends up: write passes arguments.output, print passes the request's
// pdfFileName. For CLI11 an empty string from a check means that the value is accepted.
void addOutput(CLI::App& command, std::string& path, const std::string& description) {
    command.add_option("-o,--output", path, description)
        ->type_name("OUT")
        ->required()
        ->check([](const std::string& text) { return text.empty() ? "needs a file name" : ""; });
}

void addHostOptions(CLI::App& command, Arguments& arguments) {
    // CLI11 keeps a copy of this lambda and calls it after this function has returned. That works
    // because the captured reference leads to the object in parseArguments, not to a local one.
    const auto assignAll = [&](const std::vector<std::string>& assignments) {
        for (const std::string& assignment : assignments) {
            arguments.settings.assign(assignment);
        }
    };
    command.add_option("--data-kind", arguments.request.dataKind, "A declaration (default) or a data take-over")
        ->type_name("KIND")
        ->check(CLI::IsMember({"EUER", "EUERDueKTX"}));
    // A vector option would otherwise take the words after it as well. With one value per --set,
    // the FILE in "check --set KEY=VALUE FILE" stays a separate argument.
    command.add_option_function<std::vector<std::string>>("--set", assignAll, "Change a setting; may be repeated")
        ->type_name("KEY=VALUE")
        ->allow_extra_args(false);
    // The field is an enumeration that CLI11 fills from a number, so the range check keeps out
    // numbers without a level. Its empty description keeps the range out of the help, where the
    // levels are listed already.
    command.add_option("--log-level", arguments.logLevel, "0 trace, 1 debug, 2 info, 3 warnings (default), 4 errors")
        ->type_name("LEVEL")
        ->check(CLI::Range(0, 4).description(""));
    command.add_option("--plugin", arguments.plugin, "Load this library in place of the one that comes with kalvo")
        ->type_name("PATH");
    // Runs when help is printed. It describes a fresh Settings object, so the defaults appear even
    // after a --set.
    command.footer([] { return "Settings and their defaults:\n" + Settings().describe(); });
}

// Reads arguments.command to decide about --no-errors, so the command must have been recorded
// before.
void addCheckOptions(CLI::App& command, Arguments& arguments) {
    RequestOptions& request = arguments.request;
    command.add_option("FILE", arguments.input, "The declaration; - for standard input")->type_name("")->required();
    command.add_flag("--nds", arguments.nds, "FILE is in the NDS form, not the ZDS form");
    if (arguments.command == Command::Check) {
        // Writing and printing rely on the search for errors.
        command.add_flag_callback(
            "--no-errors", [&] { request.errorsWanted = false; }, "Look for hints only");
    }
    command.add_flag_callback(
        "--no-hints", [&] { request.hintsWanted = false; }, "Look for errors only");
    command.add_flag("--success-details", request.successDetails, "On success, name the tele number and order key");
    command.add_flag("--authenticated", request.authenticated, "The transmission is signed; needs field 6000021");
    command.add_option("--operation", request.operationName, "The kind of transmission, such as send-NoSig");
    command.add_option("--manufacturer-id", request.manufacturerId, "The number of the sending software's maker");
    command.add_option("--test-marker", request.testMarker, "Make this a test case, for example with 700000004");
}

void addPrintOptions(CLI::App& command, RequestOptions& request) {
    addOutput(command, request.pdfFileName, "The PDF file to write");
    command.add_flag("--preview", request.preview, "Print a draft, even when there are errors");
    command.add_option("--footer", request.footerText, "A text for the foot of every page");
    command.add_option("--hash-code", request.hashCode, "The hash code of the transmission");
    command.add_option("--time-stamp", request.transmissionTime, "When the declaration was transmitted")
        ->type_name("YYYYMMDDhhmmss")
        ->check([](const std::string& text) { return isTimeStamp(text) ? "" : "needs a date and time of 14 digits"; });
}

/// Options are added only once their command is met, which keeps the start short.
void addCommand(CLI::App& app, Arguments& arguments, Command which, const char* name, const char* description) {
    CLI::App& command = *app.add_subcommand(name, description);
    // CLI11 calls this when it meets the subcommand and before it reads the words that follow, so
    // the new options already apply to them and appear in the command's --help.
    command.preparse_callback([&command, &arguments, which](std::size_t) {
        arguments.command = which;
        // Write and print check the declaration first and so take the same input options.
        if (which == Command::Check || which == Command::Write || which == Command::Print) {
            addCheckOptions(command, arguments);
        }
        if (which == Command::Write) {
            addOutput(command, arguments.output, "The XML file to write");
        } else if (which == Command::Print) {
            addPrintOptions(command, arguments.request);
        } else if (which == Command::Schema) {
            command.add_option("NAME", arguments.name, "The schema's file name")->type_name("");
        } else if (which == Command::Lists) {
            command.add_option("FIELD", arguments.name, "The field's id; all fields without one")->type_name("");
        }
        addHostOptions(command, arguments);
    });
}

}  // namespace

std::optional<Arguments> parseArguments(int argc, const char* const* argv) {
    Arguments arguments;
    CLI::App app("Checks, writes and prints the German income-surplus statement (EÜR) of 2017.", "kalvo");
    addCommand(app, arguments, Command::Check, "check", "Check a declaration; the result goes to standard output");
    addCommand(app, arguments, Command::Write, "write", "Check it and, unless there are errors, write its NDS form");
    addCommand(app, arguments, Command::Print, "print", "Check it and, unless there are errors, print it as PDF");
    addCommand(app, arguments, Command::Info, "info", "Show the plug-in's versions, services and properties");
    addCommand(app, arguments, Command::Schema, "schema", "Show the location of the main XML schema, or one schema");
    addCommand(app, arguments, Command::Lists, "lists", "Show the select lists of one field or of all");
    // Makes a call without a command a parse error; the handler below words it.
    app.require_subcommand(1);
    app.footer(exitStatuses);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // Prints the help text. Success derives from ParseError, so its handler has to stand
        // before the one for errors.
        app.exit(help);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // No parsed subcommand means that the failure came before a command was recognised, so a
        // plain message replaces the library's.
        throw std::invalid_argument(app.get_subcommands().empty() ? "no known command was given" : error.what());
    }
    return arguments;
}

}  // namespace kalvo::host
