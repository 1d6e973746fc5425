// Trace strings are JSON whatever bytes they are given: well-formed UTF-8 passes as it is,
// controls, quotes and any byte that is not UTF-8 are escaped.
#include "app/trace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TraceQuote, EveryStringBecomesValidJson) {
    struct Row {
        std::string in, out;
    };
    const Row rows[] = {
        {"plain", "\"plain\""},
        {"say \"hi\" \\ back", "\"say \\\"hi\\\" \\\\ back\""},
        {"tab\tline\n", "\"tab\\u0009line\\u000a\""},
        {"cr\xc3\xa8me \xe2\x82\xac \xf0\x9f\x8d\xb0",
         "\"cr\xc3\xa8me \xe2\x82\xac \xf0\x9f\x8d\xb0\""},
        {"res\xff", "\"res\\u00ff\""},
        {"\x80 stray", "\"\\u0080 stray\""},
        {"cut \xc3", "\"cut \\u00c3\""},
        {"cut \xe2\x82", "\"cut \\u00e2\\u0082\""},
        {"overlong \xc0\xaf", "\"overlong \\u00c0\\u00af\""},
        {"overlong \xe0\x80\xaf", "\"overlong \\u00e0\\u0080\\u00af\""},
        {"surrogate \xed\xa0\x80", "\"surrogate \\u00ed\\u00a0\\u0080\""},
        {"past the end \xf4\x90\x80\x80", "\"past the end \\u00f4\\u0090\\u0080\\u0080\""},
        {"last \xf4\x8f\xbf\xbf", "\"last \xf4\x8f\xbf\xbf\""},
        {std::string("nul\0in", 6), "\"nul\\u0000in\""},
    };
    for (const Row& r : rows) EXPECT_EQ(Trace::quote(r.in), r.out) << r.in;
}

}  // namespace
