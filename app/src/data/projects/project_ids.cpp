/*
 * Makes and checks the ids that become file names. An id joins a time part and a random part, both
 * in base 36, and the check accepts only a small ASCII set.
 */
#include "app/src/data/projects/project_ids.h"

#include <algorithm>

#include <QRandomGenerator>

namespace quorvel {

namespace {

// 4,294,967,295, the largest random part, is "1z141z3": seven digits.
constexpr int kRandomDigits = 7;

// Explicit ASCII ranges, because QChar::isLetter would also accept letters of other scripts; dots
// and slashes fail.
bool isIdCharacter(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
         (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_') || c == QLatin1Char('-');
}

}  // namespace

QString ProjectIds::base36(quint64 value, int minDigits) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  QString digits;
  // The body runs before the test so that 0 gives "0"; 71 gives "z" (71 % 36 = 35), then "1",
  // hence "1z".
  do {
    digits.prepend(QLatin1Char(kDigits[value % 36]));
    value /= 36;
  } while (value != 0);
  if (digits.size() < minDigits) digits.prepend(QString(minDigits - digits.size(), QLatin1Char('0')));
  return digits;
}

QString ProjectIds::generate(const QDateTime& now) {
  // A clock before the epoch would give a sign, which is no base-36 digit.
  const qint64 micros = std::max<qint64>(0, now.toMSecsSinceEpoch()) * 1000;
  const quint32 random = QRandomGenerator::system()->generate();
  // The fixed width of the random part keeps different time and random pairs from joining into the
  // same text.
  return QLatin1Char('p') + base36(quint64(micros)) + base36(random, kRandomDigits);
}

bool ProjectIds::isValid(const QString& id) {
  // The empty check is needed because all_of is true for an empty range.
  if (id.isEmpty() || id.size() > kMaxLength) return false;
  return std::all_of(id.begin(), id.end(), isIdCharacter);
}

}  // namespace quorvel
