#pragma once
// The engine's error types. Messages are English and exact: callers may rely on their text. A reader's
// refusal also carries its kind (ReadFailure), by which callers choose their own words for the user.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorvel {

// The kind of a reader's refusal, for callers that word it for the user: the message keeps the reader's
// exact English text (which may quote the input), the kind says what went wrong. unspecified: damage
// the message alone describes.
enum class ReadFailure : std::uint8_t {
  unspecified,
  notThisFormat,      // the file's signature is another format's
  badImageSize,       // the picture's declared size is zero or past the decoder's limit
  imageTooLarge,      // a side past the import's limit
  damagedImage,       // a picture of a known format that does not decode
  unsupportedImage,   // no decoder takes the picture
  outOfMemory,
  fileTooLarge,       // more bytes than the reader takes
  notUtf8,
  noColors,           // a palette file with no colour in it
  noColorCodes,       // a text with no colour code in it
  tooManyColors,
  missingHeader,      // a palette file without its format's first line
  badColorCount,      // the count of colours a palette file announces
  missingColorLines,  // fewer colour lines than announced
  badColorLine,       // a colour line that does not read
  noColorData,        // a palette container with no colour chunk
};

// Base of every misuse error the engine raises; what() is the full text form.
class EngineError : public std::runtime_error {
 public:
  explicit EngineError(const std::string& text) : std::runtime_error(text) {}
};

// A bad argument, such as a node of another document or an unknown enumeration name.
class ArgumentError : public EngineError {
 public:
  explicit ArgumentError(const std::string& message) : EngineError(message) {}
};

// A number or index outside its range. The text form names the parameter:
// "RangeError (width): Invalid value: Not in inclusive range 1..512: 600".
class RangeError : public EngineError {
 public:
  // A value outside min..max (inclusive).
  static RangeError range(std::int64_t value, std::int64_t min, std::int64_t max, const std::string& name);
  // A list index outside 0..length-1: "RangeError (index): Index out of range: index should be less than 3: 5".
  static RangeError index(std::int64_t index, std::int64_t length, const std::string& name = "index");
  // A value refused with a message of its own: "RangeError (frame): Value not in range: -1".
  static RangeError value(std::int64_t value, const std::string& name, const std::string& message = "Value not in range");
  // A range error whose text is the message alone (the cel offset check words its own).
  static RangeError plain(const std::string& message);

  const std::string& name() const { return name_; }
  const std::string& message() const { return message_; }

 private:
  RangeError(std::string name, std::string message, const std::string& text)
      : EngineError(text), name_(std::move(name)), message_(std::move(message)) {}
  std::string name_;
  std::string message_;
};

// A limit reached or an operation impossible now ("Layer limit (256) reached").
class StateError : public EngineError {
 public:
  explicit StateError(const std::string& message) : EngineError(message) {}
};

// Unreadable text ("Invalid hex color"); carries the text that was read and, from a file reader, the
// kind of refusal.
class FormatError : public EngineError {
 public:
  FormatError(const std::string& message, std::string source = {}, ReadFailure failure = ReadFailure::unspecified)
      : EngineError(message), source_(std::move(source)), failure_(failure) {}
  const std::string& source() const { return source_; }
  ReadFailure failure() const { return failure_; }

 private:
  std::string source_;
  ReadFailure failure_;
};

// A value of the wrong JSON kind (text where an integer belongs, a missing required key).
class TypeError : public EngineError {
 public:
  explicit TypeError(const std::string& message) : EngineError(message) {}
};

// A pixel edit of a locked layer, or of a layer inside a locked group.
class LayerLockedException : public EngineError {
 public:
  explicit LayerLockedException(int layer)
      : EngineError("LayerLockedException: layer " + std::to_string(layer) + " is locked"), layer_(layer) {}
  int layer() const { return layer_; }

 private:
  int layer_;
};

// The one error type of every decoder: a format tag ("png", "zlib", "zip", "qvl", ...), a message and
// the kind of refusal. Text form: "FormatDecodeException(zlib): Too short". Wrappers read message()
// alone; words for the user come from format() and failure(), never from the message.
class FormatDecodeException : public std::runtime_error {
 public:
  FormatDecodeException(std::string format, std::string message, ReadFailure failure = ReadFailure::unspecified)
      : std::runtime_error("FormatDecodeException(" + format + "): " + message),
        format_(std::move(format)),
        message_(std::move(message)),
        failure_(failure) {}
  const std::string& format() const { return format_; }
  const std::string& message() const { return message_; }
  ReadFailure failure() const { return failure_; }

 private:
  std::string format_;
  std::string message_;
  ReadFailure failure_;
};

}  // namespace quorvel
