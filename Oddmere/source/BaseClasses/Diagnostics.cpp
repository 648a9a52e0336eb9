/*
 * Turns host node message ids and core event ids into their names for console output, and prints
 * printf-formatted lines through GePrint. Both lookups are fixed switch tables in an anonymous
 * namespace; an id must match exactly, and any other id gives "<unknown>". The public functions
 * wrap the CHAR result in a String.
 */
#include "Diagnostics.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Ids between listed ones are not named: 3 or 4, for example, give "<unknown>".
const CHAR* MessageName(LONG id) {
  switch (id) {
    case 1: return "MSG_POINTS_CHANGED";
    case 2: return "MSG_POLYGONS_CHANGED";
    case 5: return "MSG_UPDATE";
    case 6: return "MSG_SMALLUPDATE";
    case 7: return "MSG_CHANGE";
    case 9: return "MSG_BASECONTAINER";
    case 10: return "MSG_SEGMENTS_CHANGED";
    case 11: return "MSG_MULTI_DOCUMENTCLONED";
    case 13: return "MSG_MULTI_DOCUMENTIMPORTED";
    case 14: return "MSG_FILTER";
    case 15: return "MSG_TRANSFERGOALS";
    case 16: return "MSG_DESCRIPTION_INITUNDO";
    case 17: return "MSG_DESCRIPTION_CHECKUPDATE";
    case 18: return "MSG_DESCRIPTION_COMMAND";
    case 20: return "MSG_DESCRIPTION_VALIDATE";
    case 21: return "MSG_EDIT";
    case 22: return "MSG_MENUPREPARE";
    case 23: return "MSG_RETRIEVEPRIVATEDATA";
    case 24: return "MSG_DESCRIPTION_REMOVE_ENTRY";
    case 25: return "MSG_DESCRIPTION_EDIT_ENTRY";
    case 26: return "MSG_DESCRIPTION_CHECKDRAGANDDROP";
    case 27: return "MSG_DESCRIPTION_GETBITMAP";
    case 30: return "MSG_DESCRIPTION_GETOBJECTS";
    case 31: return "MSG_DESCRIPTION_USERINTERACTION_END";
    case 32: return "MSG_MOVE_FINISHED";
    case 1001069: return "MSG_MATERIALDRAGANDDROP";
    case 1001071: return "MSG_MULTI_RENDERNOTIFICATION";
    case 1001073: return "MSG_INITIALCHANNEL";
    case 1001078: return "MSG_DOCUMENTINFO";
    case 1015632: return "MSG_TRANSLATE_POINTS";
    case 1015633: return "MSG_TRANSLATE_POLYGONS";
    case 1015634: return "MSG_TRANSLATE_NGONS";
    case 1015822: return "MSG_PRETRANSLATE_POINTS";
    case 1015823: return "MSG_PRETRANSLATE_POLYGONS";
    case 1015824: return "MSG_PRETRANSLATE_NGONS";
    case 1015831: return "MSG_TRANSLATE_SEGMENTS";
    case 1015832: return "MSG_PRETRANSLATE_SEGMENTS";
    case 200000091: return "MSG_DOCUMENT_MODE_CHANGED";
    case 200000096: return "MSG_TOOL_RESTART";
    case 475000000: return "MSG_UPDATE_NGONS";
    case 0x40000004: return "MSG_MULTI_MARKMATERIALS";
    default: return "<unknown>";
  }
}

// Event ids include negative values, matched exactly: -1004 is not listed and gives "<unknown>".
const CHAR* EventMessageName(LONG id) {
  switch (id) {
    case -826267: return "EVMSG_TOOLCHANGED";
    case -1010: return "EVMSG_FCURVECHANGE";
    case -1009: return "EVMSG_MATERIALSELECTION";
    case -1008: return "EVMSG_MATERIALPREVIEW";
    case -1005: return "EVMSG_FRAME_SCENE";
    case -1003: return "EVMSG_RAYTRACER_FINISHED";
    case -1002: return "EVMSG_BROWSERCHANGE";
    case -1001: return "EVMSG_TIMELINESELECTION";
    case 604: return "EVMSG_CHANGE";
    case 200000009: return "EVMSG_AUTKEYMODECHANGED";
    case 200000073: return "EVMSG_UPDATEHIGHLIGHT";
    case 400008000: return "EVMSG_GRAPHVIEWCHANGED";
    case 1633908343: return "EVMSG_ACTIVEVIEWCHANGED";     // 'acvw'
    case 1685218156: return "EVMSG_DOCUMENTRECALCULATED";  // 'drcl'
    case 1701080438: return "EVMSG_ASYNCEDITORMOVE";       // 'edmv'
    case 1952671847: return "EVMSG_TIMECHANGED";           // 'tchg'
    default: return "<unknown>";
  }
}

}  // namespace

// Each call builds a new String from the static name text.
String GetMessageName(LONG id) { return MessageName(id); }

String GetEventMessageName(LONG id) { return EventMessageName(id); }

// A stack buffer of 1024 CHARs holds 1023 characters plus the terminator. The length vsnprintf
// returns is used only to detect an error.
void ConsolePrintf(const CHAR* format, ...) {
  CHAR text[1024];
  va_list args;
  va_start(args, format);
  // vsnprintf cuts a longer text at the buffer's end and always terminates it.
  const int length = std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // A negative result means formatting failed; the buffer then becomes an empty line, so GePrint
  // never reads undefined contents.
  if (length < 0) text[0] = '\0';
  GePrint(text);
}
