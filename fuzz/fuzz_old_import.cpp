// The import of version-1.3 documents: any bytes give the read passage, the
// "not valid" message with what was read, or the failure message with an empty
// passage; the player options are never touched, and an imported passage saves as
// a document and reads back the same.
#include "fuzz/FuzzChecks.h"

#include "core/MessageStyle.h"
#include "core/OldClozeImport.h"

using namespace FuzzChecks;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ClozeDataClass p;
    p.Reset();
    p.Randomize = 1;
    p.DummyWordCount = 4.25;
    p.MissingWordDisplayOptions = 2;
    const CoreResult r = OldClozeImport::Decode(Bytes(data, size), p);
    Require(p.Randomize == 1 && p.DummyWordCount == 4.25 && p.MissingWordDisplayOptions == 2,
            "the import never touches the player options");

    switch (r.status) {
    case CoreResult::Damaged:
        Require(r.message == OldClozeImport::ImportFailedMessage() && r.styleCode == MessageStyle::Stop,
                "a damaged file gets the import's failure message");
        CheckEmptyPassage(p);
        return 0;
    case CoreResult::NotValid:
        Require(r.message == OldClozeImport::NotValidMessage() && r.styleCode == MessageStyle::Stop,
                "too short a passage gets the not-valid message");
        CheckPassage(p);
        Require(p.TotalWordCount < 2, "only a passage of fewer than two tokens is not valid");
        return 0;
    case CoreResult::Ok:
        Require(r.message.isEmpty(), "a read passage shows no message");
        CheckPassage(p);
        Require(p.TotalWordCount >= 2, "a valid passage has two tokens or more");
        CheckShownTokensFollowGaps(p);
        CheckDocumentRoundTrip(p);
        return 0;
    default:
        Fail("the import fails only as damaged or not valid");
    }
}
